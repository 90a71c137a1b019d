// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/ifcTexts.h"

namespace datamodelIFC {

using namespace ifcengine;

QString engineText(const char16_t* text) { return text ? QString::fromUtf16(text) : QString(); }

QString attributeText(SdaiInstance instance, const char* name)
{
    const char16_t* text = nullptr;
    if (!instance || !sdaiGetAttrBN(instance, name, sdaiUNICODE, &text))
        return QString();
    return engineText(text);
}

QString attributeEnum(SdaiInstance instance, const char* name)
{
    const char16_t* text = nullptr;
    if (!instance || !sdaiGetAttrBN(instance, name, sdaiENUM, &text))
        return QString();
    return engineText(text);
}

SdaiInstance attributeInstance(SdaiInstance instance, const char* name)
{
    SdaiInstance value = 0;
    if (instance)
        sdaiGetAttrBN(instance, name, sdaiINSTANCE, &value);
    return value;
}

qint64 attributeInteger(SdaiInstance instance, const char* name, qint64 fallback)
{
    SdaiInteger value = fallback;
    if (instance)
        sdaiGetAttrBN(instance, name, sdaiINTEGER, &value);
    return value;
}

double attributeNumber(SdaiInstance instance, const char* name, double fallback)
{
    bool ok = false;
    const double value = attributeText(instance, name).toDouble(&ok);
    if (ok)
        return value;
    SdaiADB typed = 0;
    double number = fallback;
    if (instance && sdaiGetAttrBN(instance, name, sdaiADB, &typed) && typed)
        sdaiGetADBValue(typed, sdaiREAL, &number);
    return number;
}

SdaiInstance firstInstanceOf(SdaiModel model, const char* entityName)
{
    const SdaiAggr extent = sdaiGetEntityExtentBN(model, entityName);
    if (!extent || sdaiGetMemberCount(extent) < 1)
        return 0;
    SdaiInstance instance = 0;
    engiGetAggrElement(extent, 0, sdaiINSTANCE, &instance);
    return instance;
}

} // namespace datamodelIFC
