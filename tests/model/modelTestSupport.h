// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small stand-ins shared by the model library's tests.

#include "model/links/ObjectToObjectSet.h"
#include "model/objects/Container.h"
#include "model/objects/Element.h"
#include "model/objects/IPropertyConsumer.h"
#include "model/project/IGlobalProject.h"
#include "model/project/IObjectHierarchy.h"
#include "model/project/IProject.h"
#include "model/repository/IModel.h"
#include "model/repository/IRepositoryObserver.h"
#include "model/values/PropertyValues.h"

#include "support/TestProject.h"

#include <QList>
#include <QPixmap>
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

/// A model whose root is a plain group.
class TestModel : public model::IModel
{
public:
    explicit TestModel(const QString& id = QString())
        : model::IModel(id.isEmpty() ? QStringLiteral("model") : id)
        , m_root(nullptr, id + QStringLiteral("-root"))
    { }

    const QString& name() const override { return m_name; }
    void setName(const QString& name) override { m_name = name; }
    void refresh() override { }
    QString providerName() const override { return QStringLiteral("TestModel"); }
    void registerPropertyTypes() override { }
    model::IContainer* rootContainer() const override { return m_container; }
    model::Element* rootElement() const override { return const_cast<Group*>(&m_root); }
    void setRootContainer(model::IContainer* root) override { m_container = root; }

    Group* root() { return &m_root; }

private:
    QString m_name;
    Group m_root;
    model::IContainer* m_container = &m_root;
};

/// The application's project reduced to fixed answers and a record of what the global project
/// asked of it.
class TestGlobalProject : public model::IGlobalProject
{
public:
    QString projectId() const override { return id; }
    int variantNumber() const override { return variant; }
    QString shortDescription() const override { return description; }
    QString projectDirectory() const override { return directory; }
    QString projectName() const override { return name; }
    QString projectUser() const override { return user; }

    void domainProjects(QList<model::IProject*>& out, int domainMask) const override
    {
        for (model::IProject* project : projects) {
            if (domainMask & project->domainType())
                out.append(project);
        }
    }
    /// Keeps the elements it was given, except those listed in handled, which it takes out of
    /// the list as the application project does with elements it removed.
    void removeElements(QList<model::Element*>& elements, bool flag) override
    {
        received = elements;
        for (model::Element* element : handled)
            elements.removeAll(element);
    }
    void removeModel(model::IModel* model, bool) override { removedModels << model; }
    void beginHierarchyResets() override { events << QStringLiteral("begin"); }
    void endHierarchyResets() override { events << QStringLiteral("end"); }
    basic::ErrorCode openProjectFile(const QString&, const model::OpenProjectOptions&) override
    {
        return basic::ErrorCode(-1, QStringLiteral("Opening is not part of this test."));
    }

    QString id = QStringLiteral("P-1");
    int variant = 3;
    QString description = QStringLiteral("Short");
    QString directory;
    QString name;
    QString user = QStringLiteral("tester");
    QList<model::IProject*> projects;
    QList<model::Element*> received;
    QList<model::Element*> handled;
    QList<model::IModel*> removedModels;
    QStringList events;
};

/// Which of the table icons a decoration shows: the stand-ins of data/icons/icons.qrc differ in
/// size only. An empty text for anything else.
inline QString iconName(const QVariant& decoration)
{
    if (!decoration.canConvert<QPixmap>())
        return QString();
    static const QStringList names
        = { QStringLiteral("checked"), QStringLiteral("unchecked"), QStringLiteral("undefined"),
              QStringLiteral("equal"), QStringLiteral("empty"), QStringLiteral("forbidden"),
              QStringLiteral("changed"), QStringLiteral("updated"), QStringLiteral("domain") };
    const int width = decoration.value<QPixmap>().width();
    return width >= 1 && width <= names.size() ? names.at(width - 1) : QString();
}

} // namespace testSupport
