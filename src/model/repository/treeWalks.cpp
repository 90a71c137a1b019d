// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/repository/treeWalks.h"

#include "model/objects/Element.h"
#include "model/objects/IContainer.h"
#include "model/objects/IObject.h"
#include "model/repository/IModel.h"

#include <QStringList>

namespace model {

namespace {

template <typename Visit>
void walk(IContainer* container, int depth, int maxDepth, const Visit& visit)
{
    if (!container || (maxDepth > 0 && depth > maxDepth))
        return;
    for (int i = 0; i < container->count(); ++i) {
        IContainerObject* child = container->childAt(i);
        if (!child)
            continue;
        visit(child, depth);
        walk(dynamic_cast<IContainer*>(child), depth + 1, maxDepth, visit);
    }
}

QString nameOf(const IContainerObject* member)
{
    const IObject* object = member->object();
    return object ? object->name() : QString();
}

} // namespace

void collectContainerObjects(IContainer* root, QList<IContainerObject*>& out, int maxDepth)
{
    walk(root, 1, maxDepth, [&out](IContainerObject* member, int) { out.append(member); });
}

void collectElementsWithDepth(IContainer* root, QHash<Element*, int>& out, int maxDepth)
{
    walk(root, 1, maxDepth, [&out](IContainerObject* member, int depth) {
        if (auto* element = dynamic_cast<Element*>(member))
            out.insert(element, depth);
    });
}

IContainerObject* topmostAncestorInSet(const QSet<IContainerObject*>& set, IContainerObject* object)
{
    IContainerObject* result = object;
    if (!object)
        return result;
    for (IContainerObject* ancestor = object->parent(); ancestor; ancestor = ancestor->parent()) {
        if (set.contains(ancestor))
            result = ancestor;
    }
    return result;
}

QString objectPath(IContainerObject* object)
{
    if (!object)
        return QString();
    QStringList names; // bottom up
    for (IContainerObject* member = object; member; member = member->parent())
        names.append(nameOf(member));
    QString path;
    for (int i = names.size() - 3; i >= 0; --i)
        path += QLatin1Char('/') + names.at(i);
    return path.isEmpty() ? nameOf(object) : path;
}

int depthBelowModelRoot(IContainerObject* object, const IModel* model)
{
    const IContainer* root = model ? model->rootContainer() : nullptr;
    if (!root)
        return -1;
    int depth = 0;
    for (IContainerObject* member = object; member; member = member->parent(), ++depth) {
        if (member == root)
            return depth;
    }
    return -1;
}

} // namespace model
