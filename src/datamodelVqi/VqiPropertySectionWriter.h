// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>

class QXmlStreamWriter;

namespace model {
class IObject;
class IPropertyProvider;
class PropertyTypeBookmarkModel;
class PropertyTypeKey;
} // namespace model

namespace domainGeometry3D {
class GeometryBaseElement;
class Model;
} // namespace domainGeometry3D

namespace datamodelVqi {

class VqiWriterBase;

/// Writes the "propertySection" of a VQI XML export, whose IDs, options, visibility filter and
/// progress are those of the writer it serves: as table of distinct values ("propInst") and one
/// set of value numbers per object ("propSet", version "1.7"), or as one self-describing
/// "property" per object and type, grouped by the providers of the export options (version
/// "1.3").
///
/// The writer and the bookmarks are not owned; without bookmarks no bookmark leaves types out.
/// GUI thread only.
class VqiPropertySectionWriter
{
    Q_DECLARE_TR_FUNCTIONS(VqiWriter)

public:
    VqiPropertySectionWriter(
        VqiWriterBase& writer, const model::PropertyTypeBookmarkModel* bookmarks = nullptr);

    /// The value table form for one model and for several.
    void writePropertySection(QXmlStreamWriter& xml, domainGeometry3D::Model* model);
    void writePropertySection(QXmlStreamWriter& xml, const QList<domainGeometry3D::Model*>& models);
    /// The self-describing form for one model and for several.
    void writeProviderPropertySection(QXmlStreamWriter& xml, domainGeometry3D::Model* model);
    void writeProviderPropertySection(
        QXmlStreamWriter& xml, const QList<domainGeometry3D::Model*>& models);

    /// Whether the options leave the type out: named by the bookmark when one is named, else
    /// inactive in the geometry project when inactive types are left out.
    bool isExcludedType(const model::PropertyTypeKey& key) const;

private:
    /// Every geometry element of the models, each root container followed by what lies below
    /// it; of one model only the first root container when the options say so.
    QList<domainGeometry3D::GeometryBaseElement*> exportedObjects(
        const QList<domainGeometry3D::Model*>& models, bool singleModel) const;
    void writeInstances(QXmlStreamWriter& xml, const QList<domainGeometry3D::Model*>& models,
        bool singleModel);
    void writeProviders(QXmlStreamWriter& xml, const QList<domainGeometry3D::Model*>& models,
        bool singleModel);
    /// The value text of the object's value of the type in the geometry project (formulas and
    /// inheritance as the options say; IDs as their index text); false when it has none.
    bool projectValueText(
        model::IObject* object, const model::PropertyTypeKey& key, QString& text) const;
    bool isSkippedByVisibility(const model::IObject* object) const;

    VqiWriterBase& m_writer;
    const model::PropertyTypeBookmarkModel* m_bookmarks;
};

} // namespace datamodelVqi
