// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/domains.h"

namespace model {

namespace {

struct DomainEntry
{
    int bit;
    const char* key;
};

// Bit order: keys in files and texts follow it.
const DomainEntry domainEntries[] = {
    { DomainGeometry, "geometry" },
    { DomainActivities, "activities" },
    { DomainDocuments, "documents" },
    { DomainBuilding, "building" },
    { DomainQa, "qa" },
    { DomainBoq, "boq" },
    { DomainQto, "qto" },
    { DomainPc, "pc" },
    { DomainCd, "cd" },
    { DomainType, "type" },
    { DomainRes, "res" },
};

// The order in which lists of domains are shown and processed.
const int canonicalOrder[] = { DomainGeometry, DomainActivities, DomainDocuments, DomainBuilding,
    DomainQto, DomainBoq, DomainType, DomainPc, DomainRes, DomainQa, DomainCd };

const int allElevenBits = 2047;

} // namespace

QString domainTypesToString(int mask)
{
    if ((mask & allElevenBits) == allElevenBits)
        return QStringLiteral("all");
    const QStringList keys = domainKeys(mask);
    if (keys.isEmpty())
        return QStringLiteral("unknown");
    return keys.join(QLatin1Char(';'));
}

int domainTypesFromString(const QString& text)
{
    if (text.isEmpty())
        return 0;
    if (text.contains(QLatin1String("all")))
        return DomainAll;
    int mask = 0;
    for (const DomainEntry& entry : domainEntries) {
        if (text.contains(QLatin1String(entry.key)))
            mask |= entry.bit;
    }
    return mask;
}

QString domainTypesText(int mask) { return domainTypesToString(mask); }

int readDomainTypes(int& mask, const QString& text)
{
    mask = domainTypesFromString(text);
    return mask;
}

QList<int> domainTypesOf(int mask)
{
    QList<int> result;
    for (int bit : canonicalOrder) {
        if (mask & bit)
            result.append(bit);
    }
    return result;
}

QStringList domainKeys(int mask)
{
    QStringList keys;
    for (const DomainEntry& entry : domainEntries) {
        if (mask & entry.bit)
            keys.append(QLatin1String(entry.key));
    }
    return keys;
}

bool flagsContainedIn(int a, int b) { return (a & b) == a; }

bool hasCommonDomain(int a, int b) { return commonDomains(a, b) != 0; }

int commonDomains(int a, int b)
{
    int result = 0;
    for (int bit : domainTypesOf(a)) {
        if (b & bit)
            result |= bit;
    }
    return result;
}

} // namespace model
