// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading back what the IFC writer created: attribute values by name, lists and lists of lists,
// and instances by type.

#include "platform/ifcengine/engineWrite.h"

#include <QString>
#include <QVector>

namespace datamodelIFC::testing {

/// An empty model of the schema file's tables, with the engine in Unicode mode.
inline ifcengine::SdaiModel newWriterModel(const char16_t* schemaFile = u"IFC4x1.exp")
{
    ifcengine::setStringUnicode(1);
    return ifcengine::sdaiCreateModelBNUnicode(0, nullptr, schemaFile);
}

inline bool isSet(ifcengine::SdaiInstance instance, const char* attribute)
{
    ifcengine::SdaiADB adb = 0;
    ifcengine::SdaiAggr aggregate = 0;
    double real = 0;
    ifcengine::SdaiInstance reference = 0;
    const char16_t* text = nullptr;
    return ifcengine::sdaiGetAttrBN(instance, attribute, ifcengine::sdaiADB, &adb)
        || ifcengine::sdaiGetAttrBN(instance, attribute, ifcengine::sdaiAGGR, &aggregate)
        || ifcengine::sdaiGetAttrBN(instance, attribute, ifcengine::sdaiREAL, &real)
        || ifcengine::sdaiGetAttrBN(instance, attribute, ifcengine::sdaiINSTANCE, &reference)
        || ifcengine::sdaiGetAttrBN(instance, attribute, ifcengine::sdaiUNICODE, &text);
}

inline QString textOf(ifcengine::SdaiInstance instance, const char* attribute)
{
    const char16_t* text = nullptr;
    if (!ifcengine::sdaiGetAttrBN(instance, attribute, ifcengine::sdaiUNICODE, &text) || !text)
        return QString();
    return QString::fromUtf16(text);
}

/// The enumerator without dots.
inline QString enumOf(ifcengine::SdaiInstance instance, const char* attribute)
{
    const char16_t* text = nullptr;
    if (!ifcengine::sdaiGetAttrBN(instance, attribute, ifcengine::sdaiENUM, &text) || !text)
        return QString();
    return QString::fromUtf16(text);
}

inline double realOf(
    ifcengine::SdaiInstance instance, const char* attribute, double unset = -12345.0)
{
    double value = unset;
    ifcengine::sdaiGetAttrBN(instance, attribute, ifcengine::sdaiREAL, &value);
    return value;
}

inline ifcengine::SdaiInteger integerOf(ifcengine::SdaiInstance instance, const char* attribute)
{
    ifcengine::SdaiInteger value = -12345;
    ifcengine::sdaiGetAttrBN(instance, attribute, ifcengine::sdaiINTEGER, &value);
    return value;
}

inline int booleanOf(ifcengine::SdaiInstance instance, const char* attribute)
{
    bool value = false;
    if (!ifcengine::sdaiGetAttrBN(instance, attribute, ifcengine::sdaiBOOLEAN, &value))
        return -1;
    return value ? 1 : 0;
}

inline ifcengine::SdaiInstance instanceOf(ifcengine::SdaiInstance instance, const char* attribute)
{
    ifcengine::SdaiInstance value = 0;
    ifcengine::sdaiGetAttrBN(instance, attribute, ifcengine::sdaiINSTANCE, &value);
    return value;
}

inline ifcengine::SdaiAggr listOf(ifcengine::SdaiInstance instance, const char* attribute)
{
    ifcengine::SdaiAggr value = 0;
    ifcengine::sdaiGetAttrBN(instance, attribute, ifcengine::sdaiAGGR, &value);
    return value;
}

inline QVector<double> realsOf(ifcengine::SdaiAggr list)
{
    QVector<double> values;
    for (ifcengine::SdaiInteger i = 0; list && i < ifcengine::sdaiGetMemberCount(list); ++i) {
        double value = 0;
        ifcengine::engiGetAggrElement(list, i, ifcengine::sdaiREAL, &value);
        values.append(value);
    }
    return values;
}

inline QVector<ifcengine::SdaiInteger> integersOf(ifcengine::SdaiAggr list)
{
    QVector<ifcengine::SdaiInteger> values;
    for (ifcengine::SdaiInteger i = 0; list && i < ifcengine::sdaiGetMemberCount(list); ++i) {
        ifcengine::SdaiInteger value = 0;
        ifcengine::engiGetAggrElement(list, i, ifcengine::sdaiINTEGER, &value);
        values.append(value);
    }
    return values;
}

inline QVector<ifcengine::SdaiInstance> instancesOf(ifcengine::SdaiAggr list)
{
    QVector<ifcengine::SdaiInstance> values;
    for (ifcengine::SdaiInteger i = 0; list && i < ifcengine::sdaiGetMemberCount(list); ++i) {
        ifcengine::SdaiInstance value = 0;
        ifcengine::engiGetAggrElement(list, i, ifcengine::sdaiINSTANCE, &value);
        values.append(value);
    }
    return values;
}

/// The inner lists of a list of lists.
inline QVector<ifcengine::SdaiAggr> innerListsOf(ifcengine::SdaiAggr list)
{
    QVector<ifcengine::SdaiAggr> values;
    for (ifcengine::SdaiInteger i = 0; list && i < ifcengine::sdaiGetMemberCount(list); ++i) {
        ifcengine::SdaiAggr value = 0;
        ifcengine::engiGetAggrElement(list, i, ifcengine::sdaiAGGR, &value);
        values.append(value);
    }
    return values;
}

inline QString entityName(ifcengine::SdaiInstance instance)
{
    const char16_t* name = nullptr;
    ifcengine::engiGetEntityName(
        ifcengine::sdaiGetInstanceType(instance), ifcengine::sdaiUNICODE, &name);
    return name ? QString::fromUtf16(name).toUpper() : QString();
}

inline QVector<ifcengine::SdaiInstance> extent(ifcengine::SdaiModel model, const char* entity)
{
    return instancesOf(ifcengine::sdaiGetEntityExtentBN(model, entity));
}

} // namespace datamodelIFC::testing
