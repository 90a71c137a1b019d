// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/objects/IPropertyProvider.h"

#include "model/objects/IPropertyConsumer.h"

#include <QRegExp>

namespace model {

namespace {

int typeUpdateCounter = 0;
int valueUpdateCounter = 0;

void insertMatching(const QHash<QString, PropertyTypeKey>& found, const QString& wildcard,
    QHash<QString, PropertyTypeKey>& out)
{
    const QRegExp pattern(wildcard, Qt::CaseSensitive, QRegExp::Wildcard);
    for (auto it = found.constBegin(); it != found.constEnd(); ++it) {
        if (pattern.exactMatch(it.value().name()))
            out.insert(it.key(), it.value());
    }
}

} // namespace

int nextPropertyTypeUpdateNumber() { return ++typeUpdateCounter; }

int nextPropertyValueUpdateNumber() { return ++valueUpdateCounter; }

IPropertyProvider::~IPropertyProvider()
{
    const QList<IPropertyConsumer*> consumers = m_consumers;
    for (IPropertyConsumer* consumer : consumers)
        consumer->removePropertyProvider(this);
}

void IPropertyProvider::release()
{
    if (m_refCount == 0)
        return;
    if (--m_refCount == 0)
        releaseData();
}

void IPropertyProvider::findPropertyTypes(
    const QString& wildcard, int domainMask, QHash<QString, PropertyTypeKey>& out)
{
    QHash<QString, PropertyTypeKey> found;
    collectPropertyTypes(domainMask, found);
    insertMatching(found, wildcard, out);
}

void IPropertyProvider::findPropertyTypesByPattern(const QString& filter, const QString& wildcard,
    int domainMask, QHash<QString, PropertyTypeKey>& out)
{
    if (wildcard == QLatin1String("*")) {
        collectPropertyTypesFiltered(filter, domainMask, out);
        return;
    }
    QHash<QString, PropertyTypeKey> found;
    collectPropertyTypesFiltered(filter, domainMask, found);
    insertMatching(found, wildcard, out);
}

void IPropertyProvider::notifyPropertyTypesChanged(int updateNumber)
{
    const QString name = providerName();
    // Over a copy: a consumer may unregister while it is told.
    const QList<IPropertyConsumer*> consumers = m_consumers;
    for (IPropertyConsumer* consumer : consumers) {
        if (m_consumers.contains(consumer))
            consumer->onPropertyTypesChanged(updateNumber, name);
    }
}

void IPropertyProvider::notifyPropertyValuesChanged(
    int updateNumber, const QList<IObject*>& objects)
{
    if (updateNumber == -1)
        updateNumber = nextPropertyValueUpdateNumber();
    const QString name = providerName();
    const QList<IPropertyConsumer*> consumers = m_consumers;
    for (IPropertyConsumer* consumer : consumers) {
        if (m_consumers.contains(consumer))
            consumer->onPropertyValuesChanged(updateNumber, objects, name);
    }
}

bool IPropertyProvider::takeTypesUpdate(int updateNumber)
{
    if (updateNumber == m_lastTypesUpdate)
        return false;
    m_lastTypesUpdate = updateNumber;
    return true;
}

bool IPropertyProvider::takeValuesUpdate(int updateNumber)
{
    if (updateNumber == m_lastValuesUpdate)
        return false;
    m_lastValuesUpdate = updateNumber;
    return true;
}

} // namespace model
