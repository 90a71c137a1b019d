// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace domainBim {

class BimProject;

/// The core script API of a BIM project, which scripts see as orvaneAPI. The project is not
/// owned.
class CoreAPI : public QObject
{
    Q_OBJECT

public:
    explicit CoreAPI(BimProject* project, QObject* parent = nullptr);

    BimProject* project() const { return m_project; }

public slots:
    /// The text of the object's value of the property (data type as its xs: name), with the
    /// value of an ancestor when inherit is set; empty when the object or the value is missing.
    QString getPropertyValueAsString(
        const QString& objectId, const QString& name, const QString& dataType, bool inherit);

private:
    BimProject* m_project;
};

} // namespace domainBim
