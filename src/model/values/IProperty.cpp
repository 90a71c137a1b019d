// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/IProperty.h"

#include "model/values/PropertyType.h"
#include "model/values/PropertyTypeKey.h"

#include <QDate>
#include <QDateTime>

#include <limits>

namespace model {

namespace {

const QString& emptyText()
{
    static const QString empty;
    return empty;
}

} // namespace

IProperty::IProperty(const PropertyType* type)
    : m_type(type)
{
    if (m_type)
        m_type->valueCreated();
}

IProperty::IProperty(const IProperty& other)
    : m_type(other.m_type)
{
    if (m_type)
        m_type->valueCreated();
}

IProperty::~IProperty()
{
    if (m_type)
        m_type->valueDestroyed();
}

const QString& IProperty::name() const { return m_type ? m_type->name() : emptyText(); }

int IProperty::dataType() const { return m_type ? m_type->dataType() : -1; }

const QString& IProperty::unit() const { return m_type ? m_type->unit() : emptyText(); }

const QString& IProperty::sourceDataTypeName() const
{
    return m_type ? m_type->sourceDataTypeName() : emptyText();
}

void IProperty::setValue(QVariant value) { Q_UNUSED(value) }

QColor IProperty::backgroundColor() const { return QColor(); }

void IProperty::setBackgroundColor(const QColor& color) { Q_UNUSED(color) }

QColor IProperty::foregroundColor() const { return QColor(); }

void IProperty::setForegroundColor(const QColor& color) { Q_UNUSED(color) }

QString IProperty::text() const { return propertyValueText(value()); }

QString IProperty::keyText() const
{
    return m_type ? m_type->keyText() : PropertyTypeKey().toString();
}

QString propertyValueText(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::ULongLong:
        return QString::number(value.toULongLong());
    case QMetaType::Int:
        return QString::number(value.toInt());
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::Float:
        return QString::number(double(value.value<float>()), 'g', 6);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QDate: {
        const QDate date = value.toDate();
        return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
    }
    case QMetaType::QDateTime: {
        const QDateTime dateTime = value.toDateTime();
        return dateTime.isValid() ? dateTime.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                                  : QString();
    }
    default:
        return value.toString();
    }
}

int propertyValueToInt(const QVariant& value)
{
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return 0;
    return int(number);
}

} // namespace model
