// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/values/IProperty.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

// The value classes of the property family: one per data type, a colour-carrying variant of each
// (tables show its background and text colour) and a formula-carrying ("source") variant of the
// four numeric classes. They are created by PropertyType::createValue and createColorValue.

namespace model {

/// Common part of the value classes: one stored value of type T.
template <typename T> class BasicProperty : public IProperty
{
public:
    BasicProperty(const T& value, const PropertyType* type)
        : IProperty(type)
        , m_value(value)
    { }

    QVariant value() const override { return QVariant::fromValue(m_value); }
    /// Conversions never fail: a value that does not convert gives the conversion's default.
    void setValue(QVariant value) override { m_value = qvariant_cast<T>(value); }

    /// The stored value in its own type (for a formula value: the computed number).
    const T& typedValue() const { return m_value; }
    void setTypedValue(const T& value) { m_value = value; }

private:
    T m_value;
};

template <> inline void BasicProperty<int>::setValue(QVariant value)
{
    setTypedValue(propertyValueToInt(value));
}

/// Adds a background and a text colour (both invalid at construction) to a value class.
template <class Value> class ColoredProperty : public Value
{
public:
    using Value::Value;

    QColor backgroundColor() const override { return m_background; }
    void setBackgroundColor(const QColor& color) override { m_background = color; }
    QColor foregroundColor() const override { return m_foreground; }
    void setForegroundColor(const QColor& color) override { m_foreground = color; }

private:
    QColor m_background;
    QColor m_foreground;
};

/// Adds the formula text from which a numeric value is computed. value() and text() answer the
/// formula text; setValue still stores the computed number.
template <class Colored> class SourceProperty : public Colored
{
public:
    using Colored::Colored;

    QVariant value() const override { return QVariant(m_sourceText); }
    QString text() const override { return m_sourceText; }

    QString sourceText() const { return m_sourceText; }
    void setSourceText(QString text) { m_sourceText = std::move(text); }

private:
    QString m_sourceText;
};

#define ZELTA_PROPERTY_CLASS(Name, Base)                                                           \
    class Name : public Base                                                                       \
    {                                                                                              \
    public:                                                                                        \
        using BaseClass = Base;                                                                    \
        using BaseClass::BaseClass;                                                                \
        IProperty* clone() const override { return new Name(*this); }                              \
    };

// Plain values.
ZELTA_PROPERTY_CLASS(PropertyString, BasicProperty<QString>)
ZELTA_PROPERTY_CLASS(PropertyLong, BasicProperty<qlonglong>)
ZELTA_PROPERTY_CLASS(PropertyInt, BasicProperty<int>)
ZELTA_PROPERTY_CLASS(PropertyDouble, BasicProperty<double>)
ZELTA_PROPERTY_CLASS(PropertyFloat, BasicProperty<float>)
ZELTA_PROPERTY_CLASS(PropertyBool, BasicProperty<bool>)
ZELTA_PROPERTY_CLASS(PropertyDate, BasicProperty<QDate>)
ZELTA_PROPERTY_CLASS(PropertyDateTime, BasicProperty<QDateTime>)
ZELTA_PROPERTY_CLASS(PropertyID, BasicProperty<QString>)
ZELTA_PROPERTY_CLASS(PropertyIDREF, BasicProperty<QString>)
ZELTA_PROPERTY_CLASS(PropertyURI, BasicProperty<QString>)

// Colour-carrying values.
ZELTA_PROPERTY_CLASS(PropertyStringColor, ColoredProperty<PropertyString>)
ZELTA_PROPERTY_CLASS(PropertyLongColor, ColoredProperty<PropertyLong>)
ZELTA_PROPERTY_CLASS(PropertyIntColor, ColoredProperty<PropertyInt>)
ZELTA_PROPERTY_CLASS(PropertyDoubleColor, ColoredProperty<PropertyDouble>)
ZELTA_PROPERTY_CLASS(PropertyFloatColor, ColoredProperty<PropertyFloat>)
ZELTA_PROPERTY_CLASS(PropertyBoolColor, ColoredProperty<PropertyBool>)
ZELTA_PROPERTY_CLASS(PropertyDateColor, ColoredProperty<PropertyDate>)
ZELTA_PROPERTY_CLASS(PropertyDateTimeColor, ColoredProperty<PropertyDateTime>)
ZELTA_PROPERTY_CLASS(PropertyIDColor, ColoredProperty<PropertyID>)
ZELTA_PROPERTY_CLASS(PropertyIDREFColor, ColoredProperty<PropertyIDREF>)
ZELTA_PROPERTY_CLASS(PropertyURIColor, ColoredProperty<PropertyURI>)

// Formula-carrying numeric values.
ZELTA_PROPERTY_CLASS(PropertyLongSource, SourceProperty<PropertyLongColor>)
ZELTA_PROPERTY_CLASS(PropertyIntSource, SourceProperty<PropertyIntColor>)
ZELTA_PROPERTY_CLASS(PropertyDoubleSource, SourceProperty<PropertyDoubleColor>)
ZELTA_PROPERTY_CLASS(PropertyFloatSource, SourceProperty<PropertyFloatColor>)

#undef ZELTA_PROPERTY_CLASS

/// The value of a type whose data type was not recognised: its text as read, never changed.
class PropertyUnknownType : public IProperty
{
public:
    PropertyUnknownType(const QString& text, const PropertyType* type)
        : IProperty(type)
        , m_text(text)
    { }

    IProperty* clone() const override { return new PropertyUnknownType(*this); }
    QVariant value() const override { return QVariant(m_text); }
    /// Read-only: the argument is dropped.
    void setValue(QVariant value) override { Q_UNUSED(value) }

private:
    QString m_text;
};

} // namespace model
