// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "datamodelIFC/IfcImportContext.h"
#include "datamodelIFC/ifcRecords.h"
#include "datamodelIFC/ifcUnits.h"

#include "basic/IProgressDelegate.h"
#include "platform/ifcengine/engine.h"

#include <QString>

#include <memory>

namespace basic {
class ErrorCode;
class IProgress;
} // namespace basic

namespace datamodelIFC {

class Factory;

/// The reader of IFC files: opens a file through the IFC engine in the schema its header names
/// and builds one geometry model into a factory, starting from a root container for the
/// project with the file's header and owner texts and the project's units. An engine serves
/// one import and is deleted afterwards; only one import runs at a time, since the engine's
/// string mode is process-wide.
class DataIFCEngine : public basic::IProgressDelegate
{
public:
    DataIFCEngine();
    ~DataIFCEngine() override;

    /// Imports the file into the factory. Code 1 when the import ran to its end; code 0 with
    /// "Aborted" when the user cancelled after the file was opened; code 0 with an empty message
    /// when the file cannot be read, the reason logged as an error line. The factory keeps the
    /// model; no model of the engine stays open.
    void importFile(basic::ErrorCode& result, Factory* factory, const QString& fileName,
        basic::IProgress* progress);

    /// The EXPRESS schema file for the file's schema identifiers (upper-cased and joined by
    /// ";"); empty when the schema is not supported.
    static QString schemaFileName(const QString& schema);

    /// Opens the file with the schema file's tables (header only for an empty one); 0 when it
    /// cannot be read.
    static ifcengine::SdaiModel openModel(const QString& fileName, const QString& schemaFile);

    /// The file's schema identifiers, upper-cased; set by importFile.
    const QString& schema() const { return m_schema; }
    /// The unit-catalogue codes of the last file's units (the defaults before).
    const IfcProjectUnits& projectUnits() const { return m_units; }
    /// The size of one length unit of the last file in metres.
    double lengthFactorToMetres() const { return m_lengthFactor; }
    /// The classification's texts; the edition date's form depends on the file's schema.
    void readIfcClassification(
        ifcengine::SdaiInstance classification, IfcClassificationData& data) const;
    /// The tables of the running import; null outside importFile.
    IfcImportContext* context() const { return m_context.get(); }

private:
    /// The root container of the project with its file and header properties.
    void createRootContainer(
        ifcengine::SdaiInstance project, const QString& fileName, const IfcHeaderData& header);
    void readUnits(ifcengine::SdaiInstance project);
    /// Object records, their tessellation and the spatial tree; false when the user cancelled.
    bool readObjects(ifcengine::SdaiInstance project);
    /// Closes the model, releases the working tables and hands the progress sink back.
    void finish();

    Factory* m_factory = nullptr;
    ifcengine::SdaiModel m_model = 0;
    QString m_schema;
    ifcengine::SdaiInstance m_ownerHistory = 0;
    IfcProjectUnits m_units;
    double m_lengthFactor = 1.0;
    std::unique_ptr<IfcImportContext> m_context;
};

} // namespace datamodelIFC
