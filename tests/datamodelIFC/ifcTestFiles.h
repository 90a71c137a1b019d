// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "datamodelIFC/DataIFCEngine.h"
#include "datamodelIFC/Factory.h"
#include "platform/ifcengine/engine.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// IFC files written by the tests (a fixed header around the data lines a test gives), and a
// factory that deletes the model nobody took.

namespace datamodelIFC::testing {

class OwningFactory : public Factory
{
public:
    ~OwningFactory() override { deleteModel(); }
};

/// An IFC file of the test, opened with the tables of its schema and closed with the object.
class OpenedIfcModel
{
public:
    /// Writes the data lines under the schema identifier (unquoted, e.g. IFC4) and opens them.
    OpenedIfcModel(const QString& schema, const QStringList& dataLines);
    ~OpenedIfcModel()
    {
        if (model)
            ifcengine::sdaiCloseModel(model);
    }
    OpenedIfcModel(const OpenedIfcModel&) = delete;
    OpenedIfcModel& operator=(const OpenedIfcModel&) = delete;

    /// The instance of the file's line #n.
    ifcengine::SdaiInstance line(std::int64_t n) const
    {
        return ifcengine::internalGetInstanceFromP21Line(model, n);
    }

    QTemporaryDir dir;
    QString path;
    ifcengine::SdaiModel model = 0;
};

} // namespace datamodelIFC::testing

/// An IFC file text of the schema identifiers (each quoted, e.g. "'IFC4'") and data lines.
inline QString ifcFileText(const QString& schemaIdentifiers, const QStringList& dataLines)
{
    return QStringLiteral("ISO-10303-21;\nHEADER;\n"
                          "FILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');\n"
                          "FILE_NAME('t.ifc','2021-01-01T00:00:00',('A'),('B'),'P','O','');\n"
                          "FILE_SCHEMA((%1));\nENDSEC;\nDATA;\n%2\nENDSEC;\nEND-ISO-10303-21;\n")
        .arg(schemaIdentifiers, dataLines.join(QLatin1Char('\n')));
}

/// A project whose unit assignment #100 lists the given unit instances; the unit lines come
/// before it.
inline QStringList projectWithUnits(const QStringList& unitLines, const QString& unitRefs)
{
    QStringList lines = unitLines;
    lines << QStringLiteral("#100=IFCUNITASSIGNMENT((%1));").arg(unitRefs)
          << QStringLiteral("#101=IFCPROJECT('2O2Fr$t4X7Zf8NOew3FLOH',$,'P',$,$,$,$,$,#100);");
    return lines;
}

/// Writes the text into the folder under the name and returns the file's path.
inline QString writeIfcFile(const QTemporaryDir& dir, const QString& name, const QString& text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
    return path;
}

inline datamodelIFC::testing::OpenedIfcModel::OpenedIfcModel(
    const QString& schema, const QStringList& dataLines)
    : path(writeIfcFile(dir, QStringLiteral("test.ifc"),
        ifcFileText(QLatin1Char('\'') + schema + QLatin1Char('\''), dataLines)))
{
    ifcengine::setStringUnicode(1);
    model = DataIFCEngine::openModel(path, DataIFCEngine::schemaFileName(schema.toUpper()));
}
