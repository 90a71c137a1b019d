#pragma once

// Small stand-ins shared by the model library's tests.

#include "model/Container.h"
#include "model/Element.h"
#include "model/IPropertyConsumer.h"
#include "model/IRepositoryObserver.h"
#include "model/PropertyValues.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace testSupport {

/// An element of the geometry domain.
class Item : public model::Element
{
public:
    Item(model::IContainer* parent, const QString& id)
        : model::Element(parent, id, id)
    { }
    int domainType() const override { return 1; }
};

/// A group of the geometry domain that is an element too.
class Group : public model::Container
{
public:
    Group(model::IContainer* parent, const QString& id)
        : model::Container(parent, id, id)
    { }
    int domainType() const override { return 1; }
};

/// A text value that counts its destructions, to show who deletes values.
class TrackedString : public model::PropertyString
{
public:
    TrackedString(const QString& text, const model::PropertyType* type)
        : model::PropertyString(text, type)
    { }
    ~TrackedString() override { ++destroyed; }
    static inline int destroyed = 0;
};

/// Writes down every repository notice as a line of text.
class RecordingObserver : public model::IRepositoryObserver
{
public:
    void elementAdded(model::Repository*, model::Element* element) override
    {
        log << QStringLiteral("added ") + element->id();
    }
    void elementRemoved(model::Repository*, model::Element* element) override
    {
        log << QStringLiteral("removed ") + element->id();
    }
    void repositoryCleared(model::Repository*) override { log << QStringLiteral("cleared"); }
    void propertyTypesChanged(model::Repository*) override { log << QStringLiteral("types"); }
    void elementsAdded(model::Repository*, const QSet<model::Element*>& elements) override
    {
        log << QStringLiteral("addedSet ") + ids(elements);
    }
    void elementsRemoved(model::Repository*, const QSet<model::Element*>& elements) override
    {
        log << QStringLiteral("removedSet ") + ids(elements);
    }

    static QString ids(const QSet<model::Element*>& elements)
    {
        QStringList list;
        for (const model::Element* element : elements)
            list << element->id();
        list.sort();
        return list.join(QLatin1Char(','));
    }

    QStringList log;
};

/// Writes down the update numbers of the type and value notices it receives.
class RecordingConsumer : public model::IPropertyConsumer
{
public:
    void onPropertyTypesChanged(int updateNumber, const QString& providerName) override
    {
        typeUpdates << updateNumber;
        providers << providerName;
    }
    void onPropertyValuesChanged(
        int updateNumber, const QList<model::IObject*>&, const QString& providerName) override
    {
        valueUpdates << updateNumber;
        providers << providerName;
    }

    QList<int> typeUpdates;
    QList<int> valueUpdates;
    QStringList providers;
};

} // namespace testSupport
