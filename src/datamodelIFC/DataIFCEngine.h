// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "datamodelIFC/IfcImportContext.h"
#include "datamodelIFC/ifcPropertyRecords.h"
#include "datamodelIFC/ifcRecords.h"
#include "datamodelIFC/ifcUnits.h"

#include "basic/IProgressDelegate.h"
#include "domainBim/imports/ImportOptionsProperties.h"
#include "platform/ifcengine/engine.h"

#include <QString>

#include <memory>

namespace basic {
class ErrorCode;
class IProgress;
} // namespace basic
namespace domainBim {
class BimProject;
}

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

    /// The open project that receives records in PropertyImport mode, with the options it
    /// applies them by; without a project such records are dropped.
    void setPropertyTarget(
        domainBim::BimProject* project, const domainBim::ImportOptionsProperties& options)
    {
        m_propertyProject = project;
        m_propertyOptions = options;
    }

    // Property records of relations. Each pass hands its records to the related objects that
    // were imported (see deliverProperties) and reports (i + 1) / n for relation i of n to the
    // progress sink, when one is given.

    /// The record of an IfcSimpleProperty under the prefix; false when it is not kept (no name,
    /// or no value while the factory's options do not read empty properties).
    bool convertFromIfcSimpleProperty(ifcengine::SdaiModel model, ifcengine::SdaiInstance property,
        IfcPropertyData& record, const QString& prefix) const;
    /// Appends the properties of one material definition, thicknesses in metres.
    void queryPropertiesFromMaterial(ifcengine::SdaiModel model, ifcengine::SdaiInstance material,
        IfcPropertyList& properties) const;
    /// Material names, set names and layer thicknesses of every material association.
    void queryPropertiesFromRelAssociatesMaterial(
        ifcengine::SdaiModel model, eImportMode mode, basic::IProgress* progress);
    /// "ifcLayer" and the on, frozen and blocked states of the products on each layer.
    void queryPropertiesFromPresentationLayerAssignments(
        ifcengine::SdaiModel model, eImportMode mode, basic::IProgress* progress);
    /// "ifcZone" and "ifcSystem": the names of the zones and systems each object belongs to.
    void queryPropertiesFromRelAssignsToGroup(
        ifcengine::SdaiModel model, eImportMode mode, basic::IProgress* progress);
    /// The boundary kinds of an imported space boundary as its properties, and its links to its
    /// space and building element in the target project's link set (by ID while one of them is
    /// not an element).
    void querySpaceBoundaryAttributes(
        ifcengine::SdaiModel model, ifcengine::SdaiInstance spaceBoundary);

    /// Appends the object's own attributes as records: description, owner history, object type,
    /// representation identifiers, bounding boxes and profiles, tag, openings, connections,
    /// coverings, spatial references, predefined type and the attributes of its entity.
    /// Lengths and areas are given in metres. With setOrientedBox the object's bounding box also
    /// becomes the oriented box of its element. A door's overall height and width go straight to
    /// the factory under the object's GlobalId.
    void queryPropertiesFromObjectAttributes(ifcengine::SdaiModel model,
        ifcengine::SdaiInstance object, bool setOrientedBox, IfcPropertyList& properties);
    /// "ifcProfileType" and "ifcProfileName" of a profile definition (a derived profile gives
    /// its parent's records first); nothing for a null profile.
    void readProfileProperties(ifcengine::SdaiInstance profile, IfcPropertyList& properties) const;

    /// The simple and complex properties of a property set, named "set:property" (unprefixed
    /// for "Pset_Orvane").
    void queryPropertiesFromIfcPropertySet(ifcengine::SdaiModel model,
        ifcengine::SdaiInstance propertySet, IfcPropertyList& properties, bool unused = false);
    /// The members of a complex property, each level adding ":" and its name to the prefix.
    void queryPropertiesFromIfcComplexProperty(ifcengine::SdaiModel model,
        ifcengine::SdaiInstance complexProperty, IfcPropertyList& properties,
        const QString& prefix);
    /// The simple quantities of an element quantity and the members of its complex quantities,
    /// values in the project units as the file gives them.
    void queryPropertiesFromIfcElementQuantity(ifcengine::SdaiModel model,
        ifcengine::SdaiInstance elementQuantity, IfcPropertyList& properties, bool unused = false);
    /// The record of a length, area, volume, count, weight or time quantity; false for any
    /// other entity and for a quantity without its value.
    bool convertFromIfcPhysicalSimpleQuantity(ifcengine::SdaiModel model,
        ifcengine::SdaiInstance quantity, IfcPropertyData& record, const QString& prefix) const;
    /// The records of a type object (its attributes, then its property sets) for every object
    /// of each IFCRELDEFINESBYTYPE.
    void queryPropertiesFromRelDefinesByTypes(
        ifcengine::SdaiModel model, eImportMode mode, basic::IProgress* progress);
    /// The records of the property definition of each IFCRELDEFINESBYPROPERTIES for its objects.
    void queryPropertiesFromRelDefinesByProperties(
        ifcengine::SdaiModel model, eImportMode mode, basic::IProgress* progress);
    /// Predefined door and window definitions, lengths in metres, enumerations as texts.
    void queryPropertiesFromDoorLiningProperties(ifcengine::SdaiModel model,
        ifcengine::SdaiInstance definition, IfcPropertyList& properties) const;
    void queryPropertiesFromDoorPanelProperties(ifcengine::SdaiModel model,
        ifcengine::SdaiInstance definition, IfcPropertyList& properties) const;
    void queryPropertiesFromWindowLiningProperties(ifcengine::SdaiModel model,
        ifcengine::SdaiInstance definition, IfcPropertyList& properties) const;
    void queryPropertiesFromWindowPanelProperties(ifcengine::SdaiModel model,
        ifcengine::SdaiInstance definition, IfcPropertyList& properties) const;

    /// "ifcClassification" of every classified object: the classification texts of its
    /// associations joined with ";".
    void queryPropertiesFromRelAssociatesClassification(
        ifcengine::SdaiModel model, eImportMode mode, basic::IProgress* progress);
    /// Appends "ifcClassification" with the text of a classification or reference, its sources
    /// put in front ("Uniclass (2015): Ss_25_10 - Curtain walls").
    void queryPropertiesFromClassification(ifcengine::SdaiModel model,
        ifcengine::SdaiInstance classification, IfcPropertyList& properties,
        const QString& text) const;
    /// Reference properties of ports, flow controls, interferences and serving systems.
    void queryPropertiesFromRelConnects(
        ifcengine::SdaiModel model, eImportMode mode, basic::IProgress* progress);

private:
    /// The root container of the project with its file and header properties.
    void createRootContainer(
        ifcengine::SdaiInstance project, const QString& fileName, const IfcHeaderData& header);
    void readUnits(ifcengine::SdaiInstance project);
    /// Object records, their tessellation and the spatial tree; false when the user cancelled.
    bool readObjects(ifcengine::SdaiInstance project);
    /// Creates the elements of the spatial tree and of the objects outside it; false when the
    /// user cancelled.
    bool createElements();
    /// The relation passes that give the elements their properties.
    void readProperties();
    /// Ignore rules, empty containers and the factory's post-processing.
    void closeModel();
    /// Closes the model, releases the working tables and hands the progress sink back.
    void finish();
    /// The element ID of an imported instance whose element the factory's model holds (any ID
    /// without a factory); empty otherwise.
    QString acceptedElementId(ifcengine::SdaiInstance instance) const;
    /// Hands one record to the element: into the factory or through the property setter.
    void deliverProperty(const QString& elementId, const IfcPropertyData& record, eImportMode mode);
    /// Hands the records to every related object that was imported, type objects left out; an
    /// object that was not imported gets the debug line "<operation> NO PROCESSED GUID FOUND
    /// FOR OBJECT #n", with the relation's entity before "NO" when one is given.
    void deliverProperties(const QList<ifcengine::SdaiInstance>& objects,
        const IfcPropertyList& records, eImportMode mode, const char* operation,
        const char* relation = nullptr);
    /// The size in metres of the file's length unit (the import's length factor when the unit
    /// catalogue does not know the unit).
    double lengthScale() const;
    /// The size in square metres of the file's area unit (the square of the length scale when
    /// the unit catalogue does not know the unit).
    double areaScale() const;
    /// The element ID of an instance an attribute refers to; empty, with the debug line of the
    /// relation, when it was not imported.
    QString referencedId(ifcengine::SdaiInstance instance, const char* relation) const;
    /// "ifcPostalAdress" with the address's one-line text, when it has one.
    void addressRecord(ifcengine::SdaiInstance address, IfcPropertyList& properties) const;
    /// The records of a bounding box item, and with setOrientedBox the oriented box of the
    /// object's element.
    void readBoundingBox(ifcengine::SdaiModel model, ifcengine::SdaiInstance object,
        ifcengine::SdaiInstance box, const QString& globalId, bool setOrientedBox,
        IfcPropertyList& properties) const;
    /// The attribute properties of every imported object, delivered to its element.
    void readObjectAttributeProperties();
    /// Reads one property definition of a type or a relation through the reader of its kind.
    void readPropertyDefinition(
        ifcengine::SdaiModel model, ifcengine::SdaiInstance definition, IfcPropertyList& records);
    /// Creates the reference property on the element, or appends the value with ";" to the one
    /// it already holds.
    void accumulateProperty(
        const QString& elementId, const QString& name, const QString& value, int dataType);

    Factory* m_factory = nullptr;
    ifcengine::SdaiModel m_model = 0;
    QString m_schema;
    ifcengine::SdaiInstance m_ownerHistory = 0;
    IfcProjectUnits m_units;
    double m_lengthFactor = 1.0;
    std::unique_ptr<IfcImportContext> m_context;
    domainBim::BimProject* m_propertyProject = nullptr;
    domainBim::ImportOptionsProperties m_propertyOptions;
};

} // namespace datamodelIFC
