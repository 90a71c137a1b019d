// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/tools/ObjectSelector.h"

namespace domainBim {

/// Deletes the elements its rules select (or all it is given) from the whole project.
class ObjectDeleter : public ObjectSelector
{
public:
    explicit ObjectDeleter(domainGeometry3D::Project* project);

    bool run(bool useRules, QSet<model::Element*>& handled) override;
    QString elementName() const override;
    void readAttributes(QXmlStreamReader& reader) override;
    void writeAttributes(QXmlStreamWriter& writer) const override;

    /// Kept in the configuration; no deletion step acts on it yet.
    bool removeEmptyContainer() const { return m_removeEmptyContainer; }
    void setRemoveEmptyContainer(bool remove) { m_removeEmptyContainer = remove; }

private:
    bool m_removeEmptyContainer = false;
};

} // namespace domainBim
