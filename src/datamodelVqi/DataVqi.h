// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "datamodelVqi/IObjectProvider.h"

#include "basic/ErrorCode.h"
#include "geometry/geometry3D/STR.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class QXmlStreamReader;

namespace basic {
class IProgress;
}

namespace model {
class IContainerObject;
class IGlobalProject;
} // namespace model

namespace domainGeometry3D {
class GeometricContainer;
}

namespace datamodelVqi {

class FactoryBase;

/// "-", the 32 lower-case hexadecimal digits of the MD5 digest of the file's complete base name
/// (as Latin-1 bytes) and "0vq0": appended to the IDs of a file's root containers, so that the
/// same model read from two files keeps its objects apart.
QString fileIdSuffix(const QString& fileName);

/// The reading entry of VQI model files: it walks a VQI XML file, reads its context (the model's
/// metadata) and its ID mapping, hands the sections to their readers and ends the import by
/// finishing the model in the factory. As object provider it finds objects by ID in the import,
/// its model and the project's models, and it keeps the model transformation of the root
/// container being read.
///
/// One entry serves one import on the GUI thread and owns none of the objects it helps create;
/// the projects are not owned and may be null. The factory keeps what was made also when the
/// import fails; the caller takes the model only for a result code above 0.
class DataVqi : public IObjectProvider
{
    Q_DECLARE_TR_FUNCTIONS(DataVqi)

public:
    DataVqi(model::IGlobalProject* project, domainGeometry3D::Project* geometryProject);
    ~DataVqi() override;

    /// Imports a VQI XML file (suffix "vqixml", any case) into the factory, reporting to the
    /// sink. Result: 1 "OK"; 0 "Import aborted!" when the user cancelled; -1 with the message for
    /// a missing or unreadable file and for a file without model. Other suffixes leave the result
    /// as it was.
    basic::ErrorCode importFile(
        FactoryBase* factory, const QString& fileName, basic::IProgress* progress);
    /// Reads one VQI XML file into the factory of the running import; false when it gave no
    /// model or was aborted (see result).
    bool importFileVQIXML(const QString& fileName);
    /// Reads a VQI binary file (plain or compressed) into the factory, reporting to the sink.
    /// Result: 1 "OK" for a complete file; 0 "Import aborted!" when the user cancelled; -1 for a
    /// file that cannot be opened; -2 with the section named for a file that breaks off or is
    /// damaged. What was read stays in the factory in every case.
    basic::ErrorCode importBinaryFile(
        FactoryBase* factory, const QString& fileName, basic::IProgress* progress);

    /// Reads the root element's attributes into the factory's model's metadata.
    void readContext(QXmlStreamReader& reader);

    /// Makes the model transformation of the root container the current one; none when it has
    /// none.
    void selectRootTransformation(domainGeometry3D::GeometricContainer* root);
    /// The root container under which the object was created; null when none was recorded.
    domainGeometry3D::GeometricContainer* rootContainerOf(
        const model::IContainerObject* object) const;
    /// Records the model transformation that a root container carries.
    void setRootTransformation(
        domainGeometry3D::GeometricContainer* root, const geometry3D::STR& transformation);
    /// Records the root container under which an object was created.
    void setRootContainerOf(
        const model::IContainerObject* object, domainGeometry3D::GeometricContainer* root);

    bool hasTranslation() const { return m_hasTranslation; }
    const geometry3D::Point& translation() const { return m_translation; }
    bool hasRotation() const { return m_hasRotation; }
    const vmp::aMatrix& rotation() const { return m_rotation; }

    /// The factor from the file's length unit to metres.
    double unitScale() const { return m_unitScale; }
    void setUnitScale(double scale) { m_unitScale = scale; }
    /// IDs of objects that the import options left out; their data are skipped too.
    QSet<QString>& skippedIds() { return m_skippedIds; }

    QString fileName() const override { return m_fileName; }
    /// The project, when it is a BIM project.
    domainBim::BimProject* bimProject() const override;
    qint64 fileSize() const { return m_fileSize; }
    FactoryBase* importFactory() const { return m_factory; }
    model::IGlobalProject* project() const { return m_project; }
    const basic::ErrorCode& result() const { return m_result; }

private:
    /// Reads an "IDMapping" element and gives every key that shares its target with an earlier
    /// key (in file order) a target of its own.
    void readIdMapping(QXmlStreamReader& reader);
    /// "[file] " for log lines: the file name after its last "/".
    QString filePrefix() const;

    QSet<QString> m_skippedIds;
    qint64 m_fileSize = 0;
    QString m_fileName;
    double m_unitScale = 1.0;
    model::IGlobalProject* m_project;
    FactoryBase* m_factory = nullptr;
    bool m_hasTranslation = false;
    geometry3D::Point m_translation;
    bool m_hasRotation = false;
    vmp::aMatrix m_rotation;
    basic::ErrorCode m_result;
    QHash<domainGeometry3D::GeometricContainer*, geometry3D::STR> m_rootTransformations;
    QHash<const model::IContainerObject*, domainGeometry3D::GeometricContainer*> m_rootOfObject;
};

} // namespace datamodelVqi
