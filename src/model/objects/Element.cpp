// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/objects/Element.h"

#include "basic/identifiers.h"
#include "model/objects/IContainer.h"
#include "model/values/modelKeys.h"

namespace model {

Element::Element(IContainer* parent, bool counted)
    : m_id(basic::createUuidString())
{
    if (parent)
        parent->addChild(this, counted);
}

Element::Element(IContainer* parent, const QString& id, const QString& name, bool counted)
    : m_id(id)
    , m_name(name)
{
    if (parent)
        parent->addChild(this, counted);
}

QVariantMap Element::write(const QStringList& excludedKeys) const
{
    QVariantMap map;
    if (!excludedKeys.contains(elementIdKey))
        map.insert(elementIdKey, m_id);
    if (!excludedKeys.contains(elementNameKey))
        map.insert(elementNameKey, m_name);
    if (!excludedKeys.contains(elementTypeKey))
        map.insert(elementTypeKey, elementType());
    return map;
}

bool Element::read(const QVariantMap& map)
{
    Q_UNUSED(map)
    return false;
}

IObject* Element::object() const { return const_cast<Element*>(this); }

bool Element::acceptsKey(const PropertyTypeKey& key) const
{
    Q_UNUSED(key)
    return false;
}

bool Element::acceptsDropOnProperty(const PropertyTypeKey& column) const
{
    Q_UNUSED(column)
    return false;
}

QString Element::elementType() const { return unknownElementType; }

} // namespace model
