// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading back what the IFC writer created: attribute values by name, lists and lists of lists,
// and instances by type.

#include "platform/ifcengine/engineWrite.h"

#include <QString>
#include <QVector>

namespace datamodelIFC::testing {

using namespace ifcengine;

/// An empty model of the schema file's tables, with the engine in Unicode mode.
inline SdaiModel newWriterModel(const char16_t* schemaFile = u"IFC4x1.exp")
{
    setStringUnicode(1);
    return sdaiCreateModelBNUnicode(0, nullptr, schemaFile);
}

inline bool isSet(SdaiInstance instance, const char* attribute)
{
    SdaiADB adb = 0;
    SdaiAggr aggregate = 0;
    double real = 0;
    SdaiInstance reference = 0;
    const char16_t* text = nullptr;
    return sdaiGetAttrBN(instance, attribute, sdaiADB, &adb)
        || sdaiGetAttrBN(instance, attribute, sdaiAGGR, &aggregate)
        || sdaiGetAttrBN(instance, attribute, sdaiREAL, &real)
        || sdaiGetAttrBN(instance, attribute, sdaiINSTANCE, &reference)
        || sdaiGetAttrBN(instance, attribute, sdaiUNICODE, &text);
}

inline QString textOf(SdaiInstance instance, const char* attribute)
{
    const char16_t* text = nullptr;
    if (!sdaiGetAttrBN(instance, attribute, sdaiUNICODE, &text) || !text)
        return QString();
    return QString::fromUtf16(text);
}

/// The enumerator without dots.
inline QString enumOf(SdaiInstance instance, const char* attribute)
{
    const char16_t* text = nullptr;
    if (!sdaiGetAttrBN(instance, attribute, sdaiENUM, &text) || !text)
        return QString();
    return QString::fromUtf16(text);
}

inline double realOf(SdaiInstance instance, const char* attribute, double unset = -12345.0)
{
    double value = unset;
    sdaiGetAttrBN(instance, attribute, sdaiREAL, &value);
    return value;
}

inline SdaiInteger integerOf(SdaiInstance instance, const char* attribute)
{
    SdaiInteger value = -12345;
    sdaiGetAttrBN(instance, attribute, sdaiINTEGER, &value);
    return value;
}

inline int booleanOf(SdaiInstance instance, const char* attribute)
{
    bool value = false;
    if (!sdaiGetAttrBN(instance, attribute, sdaiBOOLEAN, &value))
        return -1;
    return value ? 1 : 0;
}

inline SdaiInstance instanceOf(SdaiInstance instance, const char* attribute)
{
    SdaiInstance value = 0;
    sdaiGetAttrBN(instance, attribute, sdaiINSTANCE, &value);
    return value;
}

inline SdaiAggr listOf(SdaiInstance instance, const char* attribute)
{
    SdaiAggr value = 0;
    sdaiGetAttrBN(instance, attribute, sdaiAGGR, &value);
    return value;
}

inline QVector<double> realsOf(SdaiAggr list)
{
    QVector<double> values;
    for (SdaiInteger i = 0; list && i < sdaiGetMemberCount(list); ++i) {
        double value = 0;
        engiGetAggrElement(list, i, sdaiREAL, &value);
        values.append(value);
    }
    return values;
}

inline QVector<SdaiInteger> integersOf(SdaiAggr list)
{
    QVector<SdaiInteger> values;
    for (SdaiInteger i = 0; list && i < sdaiGetMemberCount(list); ++i) {
        SdaiInteger value = 0;
        engiGetAggrElement(list, i, sdaiINTEGER, &value);
        values.append(value);
    }
    return values;
}

inline QVector<SdaiInstance> instancesOf(SdaiAggr list)
{
    QVector<SdaiInstance> values;
    for (SdaiInteger i = 0; list && i < sdaiGetMemberCount(list); ++i) {
        SdaiInstance value = 0;
        engiGetAggrElement(list, i, sdaiINSTANCE, &value);
        values.append(value);
    }
    return values;
}

/// The inner lists of a list of lists.
inline QVector<SdaiAggr> innerListsOf(SdaiAggr list)
{
    QVector<SdaiAggr> values;
    for (SdaiInteger i = 0; list && i < sdaiGetMemberCount(list); ++i) {
        SdaiAggr value = 0;
        engiGetAggrElement(list, i, sdaiAGGR, &value);
        values.append(value);
    }
    return values;
}

inline QString entityName(SdaiInstance instance)
{
    const char16_t* name = nullptr;
    engiGetEntityName(sdaiGetInstanceType(instance), sdaiUNICODE, &name);
    return name ? QString::fromUtf16(name).toUpper() : QString();
}

inline QVector<SdaiInstance> extent(SdaiModel model, const char* entity)
{
    return instancesOf(sdaiGetEntityExtentBN(model, entity));
}

} // namespace datamodelIFC::testing
