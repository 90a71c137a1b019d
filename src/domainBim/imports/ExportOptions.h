// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace model {
class IPropertyProvider;
}

namespace domainBim {

/// The part that the export options of the program's own model formats share: the property
/// providers (the models, and the repositories) whose property types are written, eight
/// switches and two texts of the writers. A plain value: a copy refers to the same providers.
struct ExportOptions
{
    /// Not owned; the project appends the model it exports.
    QList<model::IPropertyProvider*> providers;
    /// Only the elements the geometry project shows; the writers report when none remain.
    bool visibleOnly = false;
    /// Each element with its current material instead of the one first assigned to it.
    bool currentMaterials = false;
    /// Property types that the project's property-type model marks inactive are left out.
    bool excludeInactiveTypes = false;
    /// Values of inheritable types may come from the containers above an object.
    bool inheritedValues = false;
    /// Formula values are written as their computed result.
    bool evaluateFormulas = true;
    /// With visibleOnly, a container counts as written only when it holds visible elements.
    bool containersByContent = false;
    /// Root containers carry the project's global translation.
    bool useGlobalTranslation = false;
    /// Identifiers are taken without their namespace prefix.
    bool stripIdNamespace = false;
    /// Put before every property name a writer writes (the column names of tables).
    QString namePrefix;
    /// Name of a saved column bookmark whose property types are left out.
    QString excludedTypesBookmark;
};

} // namespace domainBim
