// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/dragdrop/moveElementToModel.h"

#include "model/objects/Element.h"
#include "model/objects/IContainer.h"
#include "model/repository/IModel.h"
#include "model/repository/treeWalks.h"
#include "model/values/IProperty.h"

#include <QList>
#include <QSet>

#include <memory>

namespace model {

namespace {

void moveOne(Element* element, Repository& source, Repository& target)
{
    source.removeElement(element);
    target.addElement(element);
    QSet<IProperty*> values;
    source.takeElementProperties(element->id(), values);
    for (IProperty* value : qAsConst(values))
        target.setProperty(element->id(), std::unique_ptr<IProperty>(value));
}

} // namespace

void moveElementToModel(Element* element, IModel* source, IModel* target)
{
    if (!element || !source || !target)
        return;
    Repository& from = source->repository();
    Repository& to = target->repository();
    moveOne(element, from, to);
    if (auto* container = dynamic_cast<IContainer*>(element)) {
        QList<IContainerObject*> below;
        collectContainerObjects(container, below, 0);
        for (IContainerObject* member : qAsConst(below)) {
            if (auto* child = dynamic_cast<Element*>(member))
                moveOne(child, from, to);
        }
    }
    source->metaData().markUpdated();
    target->metaData().markUpdated();
}

} // namespace model
