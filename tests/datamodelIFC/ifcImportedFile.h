// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "datamodelIFC/DataIFCEngine.h"
#include "datamodelIFC/Factory.h"

#include "basic/ErrorCode.h"
#include "domainGeometry3D/model/Model.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"
#include "support/RecordingProgress.h"

#include "ifcTestFiles.h"

#include <QVariant>

#include <functional>

namespace datamodelIFC::testing {

/// A whole import of an IFC file written from data lines, with the values it gave by element ID.
struct ImportedIfcFile
{
    ImportedIfcFile(const QString& schema, const QStringList& dataLines,
        const std::function<void(domainBim::ImportOptions&)>& setOptions = {})
    {
        if (setOptions)
            setOptions(factory.options());
        const QString path = writeIfcFile(dir, QStringLiteral("t.ifc"),
            ifcFileText(QLatin1Char('\'') + schema + QLatin1Char('\''), dataLines));
        DataIFCEngine engine;
        engine.importFile(result, &factory, path, &log);
    }

    const model::IProperty* property(const QString& id, const QString& name, int dataType) const
    {
        return factory.model() ? factory.model()->repository().findProperty(id, name, dataType)
                               : nullptr;
    }
    /// The value, invalid when the element has no such property.
    QVariant value(
        const QString& id, const QString& name, int dataType = model::DataTypeString) const
    {
        const model::IProperty* p = property(id, name, dataType);
        return p ? p->value() : QVariant();
    }
    QString unit(const QString& id, const QString& name, int dataType) const
    {
        const model::IProperty* p = property(id, name, dataType);
        return p ? p->unit() : QString();
    }

    QTemporaryDir dir;
    OwningFactory factory;
    testSupport::RecordingProgress log;
    basic::ErrorCode result;
};

} // namespace datamodelIFC::testing
