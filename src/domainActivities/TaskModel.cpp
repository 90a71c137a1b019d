// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainActivities/TaskModel.h"

#include "domainActivities/Task.h"

#include <QCoreApplication>

namespace domainActivities {

namespace {

const QString modelIdPrefix = QStringLiteral("model-");

} // namespace

TaskModel::TaskModel(const QString& id, const QString& name)
    : model::IModel(modelIdPrefix + id)
{
    const QString rootName
        = name.isEmpty() ? QCoreApplication::translate("TaskModel", "newTaskModel") : name;
    m_root = id.isEmpty() ? new Task(nullptr) : new Task(nullptr, id, rootName);
    m_root->setMode(Task::ModeAutomatic);
    repository().addElement(m_root);
    registerPropertyTypes();
}

TaskModel::~TaskModel()
{
    repository().removeElementById(m_root->id());
    m_root->deleteAllChildren();
    delete m_root;
}

const QString& TaskModel::name() const { return m_root->name(); }

void TaskModel::setName(const QString& name) { m_root->setName(name); }

QString TaskModel::providerName() const { return QStringLiteral("Task Model"); }

int TaskModel::setPropertyValue(const QString&, const QString&, int, const QVariant&) { return 0; }

void TaskModel::clearModel()
{
    model::IModel::clearModel();
    repository().addElement(m_root);
}

model::IContainer* TaskModel::rootContainer() const { return m_root; }

model::Element* TaskModel::rootElement() const { return m_root; }

void TaskModel::setRootContainer(model::IContainer* root)
{
    auto* task = dynamic_cast<Task*>(root);
    if (!task || task == m_root)
        return;
    if (model::IContainer* parent = task->parent())
        parent->removeChild(task);
    repository().removeElement(m_root);
    delete m_root;
    m_root = task;
    m_root->setMode(Task::ModeAutomatic);
    repository().addElement(m_root);
}

} // namespace domainActivities
