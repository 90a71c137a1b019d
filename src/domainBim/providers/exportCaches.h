// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

namespace model {
class IPropertyProvider;
}

namespace domainBim {

class BimProject;
class PropertyCode;

// Caches switched on for the length of one export, so that the values of database and script
// property types are read or computed once per object.

/// Loads the property database wholly into its cache when it is among the exported providers,
/// and switches caching on for every script property type of an exported script provider that
/// did not cache. Returns the codes it switched on; those that cached already are left alone.
QList<PropertyCode*> prepareExportCaches(
    BimProject& project, const QList<model::IPropertyProvider*>& providers);
/// Switches caching off again for the codes prepareExportCaches returned and empties their
/// caches.
void releaseExportCaches(const QList<PropertyCode*>& codes);

} // namespace domainBim
