// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

namespace model {

/// One property value as importers and metadata records hand it on before it becomes a value
/// object: for data type 0 the value is untyped and typeName names the type the source gave.
struct vqiPropertyData
{
    QString name;
    /// A unit-catalogue code, or empty.
    QString unit;
    QVariant value;
    /// The ID of the element the value belongs to.
    QString elementId;
    /// An eDataType code; 0 for an untyped value.
    int dataType = 0;
    /// The source's type name; used only with data type 0.
    QString typeName;
};

} // namespace model
