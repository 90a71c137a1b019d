// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/engine.h"

#include <QString>
#include <QVariant>
#include <QVector>

namespace datamodelIFC {

struct IfcProjectUnits;

// Property records of the IFC reader: every value the reader takes from a file (property
// sets, quantities, attributes, materials, layers, groups) first becomes an IfcPropertyData,
// which is then handed to the element it belongs to.

/// One property read from an IFC file. dataType is a model::eDataType, -1 while unset; a
/// record is delivered only with a data type.
struct IfcPropertyData
{
    /// The enclosing set's name, ":" and the property's own name; the own name alone without
    /// a set.
    QString name;
    int dataType = -1;
    QVariant value;
    /// A unit-catalogue code, empty without a unit.
    QString unit;
};

using IfcPropertyList = QVector<IfcPropertyData>;

/// Where the relation readers deliver their records: into the import's factory while a model
/// is imported, or into the open project while only properties are read.
enum eImportMode {
    ModelImport = 0,
    PropertyImport = 1,
};

/// Texts longer than this are cut, with a note of how much was left out.
constexpr int longestPropertyText = 1024;

/// prefix + ":" + name, or the name alone for an empty prefix (never trimmed).
QString ifcPropertyName(const QString& prefix, const QString& name);
/// The text cut to longestPropertyText characters followed by " ... (n more characters)".
QString shortenedPropertyText(const QString& text);
/// The data type and value of a typed value (attribute data block). False for no block and for
/// a kind that is not handled; true otherwise, also when nothing was set (an empty text, an
/// unknown logical, the smallest integer). Sets both or neither, except that a logical read
/// as such gets the data type xs:int only.
bool convertIfcValue(ifcengine::SdaiADB adb, int& dataType, QVariant& value);
/// The text of one member of a list or enumeration: doubles in the C locale, so stored texts do
/// not depend on the user's language.
QString ifcValueListText(int dataType, const QVariant& value);
/// Fills the record from an IfcSimpleProperty (single, enumerated, list or bounded value) under
/// the prefix. The unit is the value's own unit, else the project unit of its measure type.
/// False for a property without name, and for one without value unless readEmptyProperties,
/// which keeps it as an empty text.
bool convertSimpleProperty(ifcengine::SdaiInstance property, const IfcProjectUnits& units,
    bool readEmptyProperties, const QString& prefix, IfcPropertyData& record);

} // namespace datamodelIFC
