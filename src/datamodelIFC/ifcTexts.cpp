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

QList<SdaiInstance> aggregateInstances(SdaiAggr aggregate)
{
    QList<SdaiInstance> result;
    const SdaiInteger count = aggregate ? sdaiGetMemberCount(aggregate) : 0;
    for (SdaiInteger i = 0; i < count; ++i) {
        SdaiInstance member = 0;
        engiGetAggrElement(aggregate, i, sdaiINSTANCE, &member);
        result.append(member);
    }
    return result;
}

SdaiAggr attributeAggregate(SdaiInstance instance, const char* name)
{
    SdaiAggr aggregate = 0;
    if (instance)
        sdaiGetAttrBN(instance, name, sdaiAGGR, &aggregate);
    return aggregate;
}

QList<SdaiInstance> attributeInstances(SdaiInstance instance, const char* name)
{
    return aggregateInstances(attributeAggregate(instance, name));
}

QList<SdaiInstance> extentInstances(SdaiModel model, const char* entityName)
{
    return aggregateInstances(sdaiGetEntityExtentBN(model, entityName));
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
