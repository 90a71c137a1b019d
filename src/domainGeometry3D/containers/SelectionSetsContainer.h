// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/containers/GeometricContainer.h"

namespace domainGeometry3D {

/// A selection set of the geometry project: a container whose leaves are hierarchy proxies of
/// the elements in the set, with nested sets as sub-containers. Any change of its members marks
/// it and its ancestors changed (so the project knows to save the sets) unless quietChanges is
/// set while the project rebuilds it. Smart sets derive from it.
class SelectionSetsContainer : public GeometricContainer
{
public:
    /// A given parent receives the new container as a child.
    SelectionSetsContainer(model::IContainer* parent, const QString& id, const QString& name);

    /// A blank property name only.
    bool acceptsKey(const model::PropertyTypeKey& key) const override;
    /// A blank property name only.
    bool acceptsDropOnProperty(const model::PropertyTypeKey& column) const override;
    /// Assigns only a name that differs from the current one.
    void setName(const QString& name) override;
    /// Marks the container changed unless quietChanges is set.
    void childrenChanged() override;

    /// Deletes everything below this container and copies the source's tree into it: a child
    /// with a child list of its own becomes a nested set named after its object ("newContainer"
    /// without one), any other child a hierarchy proxy of its object. Returns the number of the
    /// source's direct children; a null source, or one without a child list, only empties the
    /// container.
    virtual int addSelectionSet(model::IContainerObject* source);
    virtual bool isSetContainer() const { return true; }

    bool quietChanges() const { return m_quietChanges; }
    void setQuietChanges(bool quiet) { m_quietChanges = quiet; }

    /// 1 when the set is stored in a file of its own, else 0.
    int ownFile() const { return m_ownFile; }
    void setOwnFile(int ownFile) { m_ownFile = ownFile; }
    /// The name of the set's own file in the set folder as last written or read; empty while
    /// the set has none. Readers open this name rather than recomputing it, so a name that
    /// was moved aside to avoid a clash keeps working.
    const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }

private:
    /// Step of addSelectionSet: copies the children of source below target.
    static void copyChildren(model::IContainer* source, model::IContainer* target);

    bool m_quietChanges = false;
    int m_ownFile = 0;
    QString m_fileName;
};

} // namespace domainGeometry3D
