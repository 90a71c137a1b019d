// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/ifcRecordReading.h"

#include "basic/IProgress.h"

#include <limits>

namespace datamodelIFC {

using namespace ifcengine;

IfcPropertyData propertyRecord(
    const QString& name, int dataType, const QVariant& value, const QString& unit)
{
    IfcPropertyData record;
    record.name = name;
    record.dataType = dataType;
    record.value = value;
    record.unit = unit;
    return record;
}

bool readReal(SdaiInstance instance, const char* name, double& value)
{
    constexpr double unset = std::numeric_limits<double>::lowest();
    double read = unset;
    if (instance)
        sdaiGetAttrBN(instance, name, sdaiREAL, &read);
    if (!(read > unset))
        return false;
    value = read;
    return true;
}

void reportRelationProgress(basic::IProgress* progress, int i, int n)
{
    if (progress && n > 0)
        progress->setProgress(double(i + 1) / double(n));
}

} // namespace datamodelIFC
