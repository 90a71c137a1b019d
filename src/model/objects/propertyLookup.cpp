// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/objects/propertyLookup.h"

#include "model/objects/Element.h"
#include "model/objects/IContainer.h"
#include "model/objects/IPropertyProvider.h"
#include "model/values/PropertyType.h"
#include "model/values/propertyTypeRegistry.h"

#include <QSet>

namespace model {

namespace {

IProperty* askProviders(
    const QList<IPropertyProvider*>& providers, Element* element, const QString& name, int dataType)
{
    for (IPropertyProvider* provider : providers) {
        bool inheritedHere = false;
        if (IProperty* value = provider->property(element, name, dataType, false, &inheritedHere))
            return value;
    }
    return nullptr;
}

Element* parentElement(const Element* element)
{
    const IContainer* parent = element->parent();
    return parent ? dynamic_cast<Element*>(parent->object()) : nullptr;
}

} // namespace

IProperty* findPropertyValueInProviders(const QList<IPropertyProvider*>& providers,
    Element* element, const QString& name, int dataType, bool inherit, bool* inherited)
{
    if (!element)
        return nullptr;
    const PropertyType* type = findPropertyTypeByName(name, dataType);
    if (!type)
        return nullptr;
    if (inherited)
        *inherited = false;
    if (IProperty* value = askProviders(providers, element, name, dataType))
        return value;
    if (!inherit || !type->isInheritable())
        return nullptr;
    // A proxy container may stand for one of its own members; the walk then stops rather than
    // circling.
    QSet<const Element*> visited { element };
    for (Element* ancestor = parentElement(element); ancestor && !visited.contains(ancestor);
         ancestor = parentElement(ancestor)) {
        visited.insert(ancestor);
        if (IProperty* value = askProviders(providers, ancestor, name, dataType)) {
            if (inherited)
                *inherited = true;
            return value;
        }
    }
    return nullptr;
}

} // namespace model
