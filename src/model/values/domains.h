// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace model {

/// The domains of a project as single bits. Objects, property types, providers and projects name
/// their own domain with one bit and the domains they serve with a mask of them (a plain int).
enum eDomainType {
    DomainGeometry = 1,
    DomainActivities = 2,
    DomainDocuments = 4,
    DomainBuilding = 8,
    DomainQa = 16,
    DomainBoq = 32,
    DomainQto = 64,
    DomainPc = 128,
    DomainCd = 256,
    DomainType = 512,
    DomainRes = 1024,
    /// The full mask, keyed "all".
    DomainAll = 0xffffff
};

/// "all" for a mask holding all eleven domains, else the keys of the set bits in bit order joined
/// by ";" ("geometry;qa"), or "unknown" when no known bit is set.
QString domainTypesToString(int mask);
/// 0 for an empty text, DomainAll when the text contains "all", else the bits whose keys occur
/// anywhere in the text (case-sensitive).
int domainTypesFromString(const QString& text);
/// domainTypesToString of the mask.
QString domainTypesText(int mask);
/// Stores domainTypesFromString of the text in the mask and returns it.
int readDomainTypes(int& mask, const QString& text);
/// The single domain bits set in the mask, in the canonical order geometry, activities,
/// documents, building, qto, boq, type, pc, res, qa, cd.
QList<int> domainTypesOf(int mask);
/// The keys of the set bits in bit order.
QStringList domainKeys(int mask);
/// True when every bit of a is set in b.
bool flagsContainedIn(int a, int b);
/// True when some single domain of a is set in b.
bool hasCommonDomain(int a, int b);
/// The union of the single domains of a that are set in b.
int commonDomains(int a, int b);

} // namespace model
