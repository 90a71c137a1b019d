// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QVariant>

namespace model {

class PropertyType;

/// One property value of one object, of the class of its data type (see PropertyValues.h). It
/// points to the registered record of its property type, from which it takes name, data type and
/// unit, and holds only the value itself. It is owned by exactly one holder (a repository, a
/// provider or the caller that created it) and copied with clone().
class IProperty
{
public:
    explicit IProperty(const PropertyType* type);
    IProperty(const IProperty& other);
    IProperty& operator=(const IProperty&) = delete;
    virtual ~IProperty();

    /// A new object of the same class with the same type, value, colours and source text.
    virtual IProperty* clone() const = 0;
    virtual const QString& name() const;
    virtual int dataType() const;
    virtual const QString& unit() const;
    /// The type's data-type name as written in a file; only set for types of data type 0.
    virtual const QString& sourceDataTypeName() const;
    virtual QVariant value() const = 0;
    /// Stores the value converted to the class's type; ignored here.
    virtual void setValue(QVariant value);
    /// Cell colours; only the colour-carrying classes keep them (invalid and ignored here).
    virtual QColor backgroundColor() const;
    virtual void setBackgroundColor(const QColor& color);
    virtual QColor foregroundColor() const;
    virtual void setForegroundColor(const QColor& color);
    /// The text form of the value (see propertyValueText).
    virtual QString text() const;
    virtual const PropertyType* propertyType() const { return m_type; }

    // Second names of the same operations.
    const QString& sourceTypeName() const { return sourceDataTypeName(); }
    QColor textColor() const { return foregroundColor(); }
    void setTextColor(const QColor& color) { setForegroundColor(color); }
    QString toString() const { return text(); }

    /// The key text of the value's property type ("Height##xs:double").
    QString keyText() const;

private:
    const PropertyType* m_type = nullptr;
};

/// The text form of a value as tables and files show it: integers in decimal (64 bits kept),
/// doubles in "g" form with 15 significant digits, floats with 6, booleans "true"/"false", dates
/// "yyyy-MM-dd", date-times "yyyy-MM-ddTHH:mm:ss" without zone (invalid ones give an empty
/// text), everything else as QVariant converts it.
QString propertyValueText(const QVariant& value);

/// The value as a 32-bit integer; a number outside the 32-bit range gives 0 like any other value
/// that does not convert, rather than being cut to its low 32 bits.
int propertyValueToInt(const QVariant& value);

} // namespace model
