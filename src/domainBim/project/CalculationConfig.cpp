// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/project/CalculationConfig.h"

namespace domainBim {

CalculationConfig::CalculationConfig(QObject* parent)
    : QObject(parent)
{ }

CalculationConfig::CalculationConfig(const CalculationConfig& other)
    : QObject(nullptr)
    , m_processComponentRootId(other.m_processComponentRootId)
    , m_buildingStructureRootId(other.m_buildingStructureRootId)
    , m_calendarId(other.m_calendarId)
{ }

CalculationConfig& CalculationConfig::operator=(const CalculationConfig& other)
{
    if (this == &other)
        return *this;
    bool differed = take(m_processComponentRootId, other.m_processComponentRootId);
    differed = take(m_buildingStructureRootId, other.m_buildingStructureRootId) || differed;
    differed = take(m_calendarId, other.m_calendarId) || differed;
    if (differed)
        emit changed();
    return *this;
}

void CalculationConfig::setProcessComponentRootId(const QString& id)
{
    if (take(m_processComponentRootId, id))
        emit changed();
}

void CalculationConfig::setBuildingStructureRootId(const QString& id)
{
    if (take(m_buildingStructureRootId, id))
        emit changed();
}

void CalculationConfig::setCalendarId(const QString& id)
{
    if (take(m_calendarId, id))
        emit changed();
}

bool CalculationConfig::take(QString& field, const QString& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace domainBim
