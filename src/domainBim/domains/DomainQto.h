// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/domains/DomainBase.h"

#include <QObject>

#include <memory>

namespace domainQto {
class QtoProject;
}

namespace domainBim {

class DataProviderQto;

/// The quantity take-off domain of the BIM project: its QTO project and data provider. The project
/// makes it only when the application configuration switches the domain on.
class DomainQto : public QObject, public DomainBase
{
    Q_OBJECT

public:
    explicit DomainQto(BimProject* project);
    ~DomainQto() override;

    int domainType() const override;
    void clear() override;
    model::IProject* domainProject() const override;
    DataProviderBase* dataProvider() const override;
    /// A new empty model of the domain project, its root named (unless the name is empty).
    model::IModel* createModel(const QString& name) override;

    domainQto::QtoProject& qtoProject() const { return *m_domainProject; }

private:
    std::unique_ptr<domainQto::QtoProject> m_domainProject;
    std::unique_ptr<DataProviderQto> m_provider;
};

} // namespace domainBim
