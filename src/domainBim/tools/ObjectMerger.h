// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/tools/ObjectSelector.h"
#include "model/objects/IDChanger.h"

namespace domainGeometry3D {
class GeometricContainer;
class Model;
class Surface;
} // namespace domainGeometry3D

namespace domainBim {

/// Merges the surfaces that lie in one container into one surface ("<container ID>-:-merged"),
/// which records the merged IDs in "vqMergedIDs"; optionally keeps the values all of them share
/// and lets a container's only surface take the container's place, ID and name. Importers often
/// deliver one building element as many meshes, one per face or material.
class ObjectMerger : public ObjectSelector, public model::IDChanger
{
public:
    explicit ObjectMerger(domainGeometry3D::Project* project);

    bool run(bool useRules, QSet<model::Element*>& handled) override;
    QString elementName() const override;
    void readAttributes(QXmlStreamReader& reader) override;
    void writeAttributes(QXmlStreamWriter& writer) const override;

    bool replaceContainer() const { return m_replaceContainer; }
    void setReplaceContainer(bool replace) { m_replaceContainer = replace; }
    bool keepCommonProps() const { return m_keepCommonProps; }
    void setKeepCommonProps(bool keep) { m_keepCommonProps = keep; }
    bool skipClosed() const { return m_skipClosed; }
    void setSkipClosed(bool skip) { m_skipClosed = skip; }

private:
    /// Whether the model under treatment came from a DWF file.
    bool isDwfModel() const;
    /// Normals, box, faces and edges of a surface that got new triangles or a new place.
    static void finishSurface(domainGeometry3D::Surface* surface);
    void storeCommonValues(domainGeometry3D::Surface* merged,
        const QList<domainGeometry3D::Surface*>& sources, domainGeometry3D::Model* target);
    void removeSurfaces(
        const QList<domainGeometry3D::Surface*>& surfaces, domainGeometry3D::Model* target);
    /// Lets the surface stand in for its composite container; false when it may not.
    bool replaceContainerBy(domainGeometry3D::Surface* surface, domainGeometry3D::Model* target);

    bool m_replaceContainer = false;
    bool m_keepCommonProps = false;
    bool m_skipClosed = false;
};

} // namespace domainBim
