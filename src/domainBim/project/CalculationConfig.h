// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace domainBim {

/// The schedule calculation configuration of the 4D tools: the IDs of the process-component
/// root, the building-structure root and the calendar that the calculation starts from. A new
/// configuration has empty IDs; setters and assignment emit changed() only when a value differs.
class CalculationConfig : public QObject
{
    Q_OBJECT

public:
    explicit CalculationConfig(QObject* parent = nullptr);
    /// Copies the IDs; the copy has no parent and no connections.
    CalculationConfig(const CalculationConfig& other);
    /// Takes the other's IDs and emits changed() once when any of them differed.
    CalculationConfig& operator=(const CalculationConfig& other);

    const QString& processComponentRootId() const { return m_processComponentRootId; }
    const QString& buildingStructureRootId() const { return m_buildingStructureRootId; }
    const QString& calendarId() const { return m_calendarId; }

    void setProcessComponentRootId(const QString& id);
    void setBuildingStructureRootId(const QString& id);
    void setCalendarId(const QString& id);

signals:
    void changed();

private:
    /// Stores the value; true when it differed.
    static bool take(QString& field, const QString& value);

    QString m_processComponentRootId;
    QString m_buildingStructureRootId;
    QString m_calendarId;
};

} // namespace domainBim
