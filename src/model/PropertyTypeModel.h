#pragma once

#include <QSet>
#include <QString>

namespace model {

/// The property types of one domain with the user's marks per type: active (only active types
/// can be shown as columns) and equal check. Marks are kept by key text, so a type that goes and
/// comes back keeps them. Before it sorts its rows the table makes itself current, and the
/// orderings of propertyTypeOrderings.h ask the current table for the marks.
class PropertyTypeModel
{
public:
    explicit PropertyTypeModel(int domainType);
    /// Stops being the current table.
    virtual ~PropertyTypeModel();
    PropertyTypeModel(const PropertyTypeModel&) = delete;
    PropertyTypeModel& operator=(const PropertyTypeModel&) = delete;

    int domainType() const { return m_domainType; }

    /// True unless the type was made inactive.
    virtual bool isActive(const QString& keyText) const;
    void setActive(const QString& keyText, bool active);
    /// True when the type's equal check is on.
    virtual bool isEqualCheck(const QString& keyText) const;
    virtual void setEqualCheck(const QString& keyText, bool on);

    /// Makes this table the one whose marks the orderings use.
    void makeCurrent() const;
    /// The current table, or null.
    static const PropertyTypeModel* current();

private:
    int m_domainType;
    QSet<QString> m_inactiveKeyTexts;
    QSet<QString> m_equalCheckKeyTexts;
};

} // namespace model
