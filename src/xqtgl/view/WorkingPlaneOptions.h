// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QObject>

namespace xqtgl {

/// Options of the working plane that the view owns beside its clipping options: a scale value,
/// a 64-bit value and two colours with a change signal. Nothing edits them yet; they exist so
/// that the view's options keep their full set.
class WorkingPlaneOptions : public QObject
{
    Q_OBJECT

public:
    explicit WorkingPlaneOptions(QObject* parent = nullptr);

    double value() const { return m_value; }
    qint64 extraValue() const { return m_extraValue; }
    QColor firstColor() const { return m_firstColor; }
    QColor secondColor() const { return m_secondColor; }

signals:
    void changed(xqtgl::WorkingPlaneOptions* self);

private:
    double m_value = 1.0;
    qint64 m_extraValue = 0;
    QColor m_firstColor { 200, 200, 200, 128 };
    QColor m_secondColor { 128, 224, 128, 255 };
};

} // namespace xqtgl
