// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small project for the tests of the object tree model, its editing and its exports: two
// models, nested containers, a formula and an inherited value.

#include "modelTestSupport.h"

#include "model/filters/TableColumnsModel.h"
#include "model/project/IObjectHierarchy.h"
#include "model/values/PropertyTypeModel.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/modelKeys.h"
#include "model/values/propertyValueFactory.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace treeFixture {

/// A domain's tree as the domains make it: the name in the fixed column (with the model icon
/// on model roots), property columns through the base.
class NameTree : public model::IObjectHierarchy
{
public:
    using model::IObjectHierarchy::IObjectHierarchy;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        model::IContainerObject* entry = entryOf(index);
        model::IObject* object = entry ? entry->object() : nullptr;
        if (object && isPropertyColumn(index.column())
            && (role == Qt::DisplayRole || role == Qt::EditRole))
            return propertyColumnData(index, role);
        if (object && index.column() == 0) {
            if (role == Qt::DisplayRole || role == Qt::EditRole)
                return object->name();
            if (role == Qt::DecorationRole)
                return objectIcon(object);
        }
        return model::IObjectHierarchy::data(index, role);
    }
};

/// A geometry project whose tree shows the root containers of its models.
class TreeProject : public model::IProject
{
public:
    explicit TreeProject(model::IGlobalProject* global)
        : model::IProject(model::DomainGeometry, global, new model::ObjectToObjectSet)
        , m_root(nullptr, "root")
        , m_tree(this, &m_root, "tree")
    {
        m_tree.setColumnKeys(
            { model::PropertyTypeKey(model::objectNamePropertyName, model::DataTypeString) });
    }

    model::IObjectHierarchy* objectHierarchy() const override
    {
        return const_cast<NameTree*>(&m_tree);
    }
    model::IObjectHierarchy* secondObjectHierarchy() const override { return nullptr; }
    model::IContainer* createContainer(model::IObject*, const QString&) override { return nullptr; }
    void setDomainTexts() override { }
    void refresh() override { }
    QString providerName() const override { return QStringLiteral("TreeProject"); }

    model::Container& root() { return m_root; }
    NameTree& tree() { return m_tree; }

private:
    model::Container m_root;
    NameTree m_tree;
};

inline const model::PropertyTypeKey heightKey("Height", model::DataTypeDouble);
inline const model::PropertyTypeKey areaKey("Area", model::DataTypeDouble);
inline const model::PropertyTypeKey labelKey("Label", model::DataTypeString);

/// The project: model "M1" holds the group "Walls" with "W1", "W2" and the group "Inner" with
/// "W3"; model "M2" holds "Door". "Walls" has the inheritable Height 3 that W1 and W3 inherit;
/// W2 has its own Height 2.5; "Walls" sums the Area of its members ("=SUM"), W1 has Area 4
/// and W2 Area 6; W1's Label is the text "=A1", which is no formula.
struct Fixture
{
    Fixture()
        : project(&global)
    {
        global.projects.append(&project);
        first.setName("M1");
        first.root()->setName("M1");
        second.setName("M2");
        second.root()->setName("M2");
        first.repository().addElement(first.root());
        second.repository().addElement(second.root());
        project.addModel(&first);
        project.addModel(&second);
        walls = add<testSupport::Group>(first, first.root(), "Walls");
        w1 = add<testSupport::Item>(first, walls, "W1");
        w2 = add<testSupport::Item>(first, walls, "W2");
        inner = add<testSupport::Group>(first, walls, "Inner");
        w3 = add<testSupport::Item>(first, inner, "W3");
        door = add<testSupport::Item>(second, second.root(), "Door");

        set(first, walls, heightKey, 3.0, true);
        set(first, w2, heightKey, 2.5, true);
        set(first, walls, areaKey, "=SUM", false);
        set(first, w1, areaKey, 4.0, false);
        set(first, w2, areaKey, 6.0, false);
        set(first, w1, labelKey, "=A1", false);
        project.propertyTypeModel().setKeys({ heightKey, areaKey, labelKey });
        // As after loading: nothing to save yet.
        first.metaData().resetChangeState();
        second.metaData().resetChangeState();
    }

    template <typename T>
    T* add(testSupport::TestModel& model, model::IContainer* parent, const QString& id)
    {
        owned.push_back(std::make_unique<T>(parent, id));
        T* element = static_cast<T*>(owned.back().get());
        model.repository().addElement(element);
        return element;
    }

    void set(testSupport::TestModel& model, model::Element* element,
        const model::PropertyTypeKey& key, const QVariant& value, bool inheritable)
    {
        model.repository().setProperty(element->id(),
            std::unique_ptr<model::IProperty>(model::createPropertyValue(key.name(), key.dataType(),
                model::DomainGeometry, QStringLiteral("m"), inheritable, value)));
    }

    /// Shows the property columns, in this order, after the name column.
    void showColumns(const QList<model::PropertyTypeKey>& keys)
    {
        QStringList texts;
        for (const model::PropertyTypeKey& key : keys)
            texts << key.toString();
        project.tree().columnsModel()->setKeysVisible(texts, true, true);
    }

    /// The names of the container's members in order.
    static QStringList namesIn(model::IContainer* container)
    {
        QStringList names;
        for (int i = 0; i < container->count(); ++i)
            names << container->childAt(i)->object()->name();
        return names;
    }

    testSupport::TestGlobalProject global;
    TreeProject project;
    testSupport::TestModel first { "m1" };
    testSupport::TestModel second { "m2" };
    std::vector<std::unique_ptr<model::Element>> owned;
    model::Container* walls = nullptr;
    model::Element* w1 = nullptr;
    model::Element* w2 = nullptr;
    model::Container* inner = nullptr;
    model::Element* w3 = nullptr;
    model::Element* door = nullptr;
};

} // namespace treeFixture
