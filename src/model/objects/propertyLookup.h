// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace model {

class Element;
class IProperty;
class IPropertyProvider;

/// The value of a property of the element from the first provider in the list that has one.
/// When none has and both inherit and the type's inheritable flag are set, the element's
/// ancestors are asked in turn, nearest first, and *inherited tells that the value came from one
/// of them. Null for a null element or a property type that is not registered.
IProperty* findPropertyValueInProviders(const QList<IPropertyProvider*>& providers,
    Element* element, const QString& name, int dataType, bool inherit, bool* inherited);

} // namespace model
