// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Compares what the engine reads with what web-ifc read from the same file and printed as JSON
// (GetLine with inverse attributes): whole instances attribute by attribute, values by kind,
// lists member by member, typed values with their type path, references by #n, and inverse
// sets by their members.

#include "platform/ifcengine/engine.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace ifcengine::webIfcCompare {

// Reads one value as a given kind: an attribute of an instance, a member of an aggregate or
// the value of a typed value.
struct Reader
{
    SdaiInstance instance = 0;
    QByteArray attribute;
    SdaiAggr aggregate = 0;
    SdaiInteger index = 0;

    void* read(SdaiPrimitiveType kind, void* out) const
    {
        if (aggregate)
            return engiGetAggrElement(aggregate, index, kind, out);
        return sdaiGetAttrBN(instance, attribute.constData(), kind, out);
    }
};

class Comparer
{
public:
    QStringList mismatches;
    bool exactReals = false; ///< reals must equal web-ifc's to the last bit, not within 1e-12

    void compare(const Reader& reader, const QJsonValue& expected, const QString& where)
    {
        if (mismatches.size() > 30)
            return;
        if (expected.isNull()) {
            SdaiADB adb = 0;
            std::int64_t any = 0;
            if (reader.read(sdaiADB, &adb) || reader.read(sdaiAGGR, &any))
                mismatches << where + ": set, web-ifc has none";
            return;
        }
        if (expected.isArray()) {
            SdaiAggr aggregate = 0;
            const QJsonArray items = expected.toArray();
            if (!reader.read(sdaiAGGR, &aggregate)) {
                mismatches << where + ": no aggregate";
                return;
            }
            if (sdaiGetMemberCount(aggregate) != items.size()) {
                mismatches << where
                        + QStringLiteral(": %1 members, web-ifc %2")
                              .arg(sdaiGetMemberCount(aggregate))
                              .arg(items.size());
                return;
            }
            for (int i = 0; i < items.size(); ++i)
                compare(Reader { 0, {}, aggregate, i }, items[i],
                    where + QStringLiteral("[%1]").arg(i));
            return;
        }
        if (expected.isBool()) {
            compareBoolean(reader, expected.toBool(), where);
            return;
        }
        if (expected.isDouble()) {
            double real = 0;
            if (!reader.read(sdaiREAL, &real) || real != expected.toDouble())
                mismatches << where
                        + QStringLiteral(": number differs from %1").arg(expected.toDouble());
            return;
        }
        const QJsonObject value = expected.toObject();
        const int type = value.value("type").toInt();
        SdaiADB anyValue = 0;
        const bool set = reader.read(sdaiADB, &anyValue);
        // web-ifc's forms of a derived (*) argument: a reference to #0 or an integer 0.
        if (!set
            && ((type == 5 && value.value("value").toInt() == 0)
                || (type == 10 && value.value("_internalValue").toInt() == 0)))
            return;
        if (value.value("value").isArray()) {
            compare(reader, value.value("value"), where);
            return;
        }
        if (type == 3 && !value.contains("value")) {
            // web-ifc's form of the logical .U.
            const char16_t* text = nullptr;
            if (!reader.read(sdaiENUM, &text) || QString::fromUtf16(text) != "U")
                mismatches << where + ": logical differs from U";
            return;
        }
        if (type == 3 && value.value("value").isBool()) {
            compareBoolean(reader, value.value("value").toBool(), where);
            return;
        }
        if (value.contains("name")) {
            SdaiADB adb = 0;
            if (!reader.read(sdaiADB, &adb)
                || QString::fromLatin1(sdaiGetADBTypePath(adb, 0))
                    != value.value("name").toString())
                mismatches << where + ": type path differs from " + value.value("name").toString();
        }
        const char16_t* text = nullptr;
        switch (type) {
        case 1: // string
            if (!reader.read(sdaiUNICODE, &text)
                || QString::fromUtf16(text) != value.value("value").toString())
                mismatches << where + ": text differs from '" + value.value("value").toString()
                        + "'";
            break;
        case 3: { // enumeration or boolean
            const QString e = value.value("value").toString();
            if (!reader.read(sdaiENUM, &text) || QString::fromUtf16(text) != e)
                mismatches << where + ": enumeration differs from " + e;
            else if (!reader.read(sdaiUNICODE, &text) || QString::fromUtf16(text) != "." + e + ".")
                mismatches << where + ": enumeration text differs from ." + e + ".";
            break;
        }
        case 4: { // real: its text and its value
            double real = 0;
            const QJsonValue raw = value.value("_internalValue");
            const double number = value.value("_representationValue").toDouble();
            if (!reader.read(sdaiREAL, &real)
                || std::fabs(real - number) > 1e-12 * std::max(1.0, std::fabs(number))
                || (exactReals && real != number))
                mismatches << where + QStringLiteral(": real differs from %1").arg(number);
            if (raw.isString()
                && (!reader.read(sdaiUNICODE, &text) || QString::fromUtf16(text) != raw.toString()))
                mismatches << where + ": real text differs from " + raw.toString();
            break;
        }
        case 10: { // integer
            std::int64_t integer = 0;
            const qint64 number = value.value("_internalValue").toVariant().toLongLong();
            if (!reader.read(sdaiINTEGER, &integer) || integer != number)
                mismatches << where + QStringLiteral(": integer differs from %1").arg(number);
            break;
        }
        case 5: { // reference
            SdaiInstance instance = 0;
            if (!reader.read(sdaiINSTANCE, &instance)
                || internalGetP21Line(instance) != value.value("value").toInt())
                mismatches << where
                        + QStringLiteral(": reference differs from #%1")
                              .arg(value.value("value").toInt());
            break;
        }
        default:
            mismatches << where + QStringLiteral(": web-ifc value type %1 not compared").arg(type);
        }
    }

    void compareBoolean(const Reader& reader, bool expected, const QString& where)
    {
        bool flag = !expected;
        const char16_t* text = nullptr;
        if (!reader.read(sdaiBOOLEAN, &flag) || flag != expected || !reader.read(sdaiENUM, &text)
            || QString::fromUtf16(text) != (expected ? "T" : "F"))
            mismatches << where + QStringLiteral(": boolean differs from %1").arg(expected);
    }

    /// Compares one instance as web-ifc printed it ({"id", "type", "attributes"}): explicit
    /// attributes by value, the others as inverse sets; where names the model in messages.
    /// Returns the number of attributes compared (0, with a mismatch, when the model lacks
    /// the instance).
    int compareInstance(SdaiModel model, const QJsonObject& line, const QString& where = {})
    {
        const int id = line.value("id").toInt();
        const SdaiInstance instance = internalGetInstanceFromP21Line(model, id);
        const QString prefix = where.isEmpty() ? QString() : where + " ";
        if (!instance) {
            mismatches << prefix + QStringLiteral("#%1 missing").arg(id);
            return 0;
        }
        const SdaiEntity entity = sdaiGetInstanceType(instance);
        QSet<QString> explicitNames;
        for (std::int64_t a = 0; a < engiGetEntityNoArguments(entity); ++a) {
            const char16_t* n = nullptr;
            engiGetEntityArgumentName(entity, a, sdaiUNICODE, &n);
            explicitNames << QString::fromUtf16(n);
        }
        int compared = 0;
        const QJsonObject attributes = line.value("attributes").toObject();
        for (auto it = attributes.begin(); it != attributes.end(); ++it) {
            const QString at = prefix
                + QStringLiteral("#%1 %2.%3").arg(id).arg(line.value("type").toString(), it.key());
            if (explicitNames.contains(it.key()))
                compare(Reader { instance, it.key().toLatin1(), 0, 0 }, it.value(), at);
            else
                compareInverse(instance, it.key().toLatin1(), it.value(), at);
            ++compared;
        }
        return compared;
    }

    void compareInverse(SdaiInstance instance, const QByteArray& name, const QJsonValue& expected,
        const QString& where)
    {
        QList<qint64> want;
        if (expected.isArray()) {
            for (const QJsonValue& v : expected.toArray())
                want << v.toObject().value("value").toInt();
        } else if (expected.isObject()) {
            want << expected.toObject().value("value").toInt();
        }
        QList<qint64> have;
        SdaiAggr aggregate = 0;
        if (sdaiGetAttrBN(instance, name.constData(), sdaiAGGR, &aggregate)) {
            for (SdaiInteger i = 0; i < sdaiGetMemberCount(aggregate); ++i) {
                SdaiInstance member = 0;
                engiGetAggrElement(aggregate, i, sdaiINSTANCE, &member);
                have << internalGetP21Line(member);
            }
        }
        std::sort(want.begin(), want.end());
        std::sort(have.begin(), have.end());
        if (want != have)
            mismatches << where
                    + QStringLiteral(": inverse has %1 members, web-ifc %2")
                          .arg(have.size())
                          .arg(want.size());
    }
};

} // namespace ifcengine::webIfcCompare
