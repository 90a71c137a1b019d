// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainClashDetection/ClashDetectionResultItem.h"

#include "model/values/domains.h"

namespace domainClashDetection {

ClashDetectionResultItem::ClashDetectionResultItem(
    model::IContainer* parent, const QString& id, const QString& name)
    : model::Element(parent, id, name)
{ }

int ClashDetectionResultItem::domainType() const { return model::DomainCd; }

void ClashDetectionResultItem::setLeftObject(model::Element* object)
{
    m_left = object;
    if (object)
        m_leftId = object->id();
}

void ClashDetectionResultItem::setRightObject(model::Element* object)
{
    m_right = object;
    if (object)
        m_rightId = object->id();
}

QString ClashDetectionResultItem::leftObjectId() const { return m_left ? m_left->id() : m_leftId; }

QString ClashDetectionResultItem::rightObjectId() const
{
    return m_right ? m_right->id() : m_rightId;
}

} // namespace domainClashDetection
