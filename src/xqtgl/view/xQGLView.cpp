// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/view/xQGLView.h"

#include <algorithm>

namespace xqtgl {

xQGLView::xQGLView(const QString& id, const QString& createdBy, const QDateTime& created)
    : m_id(id)
    , m_createdBy(createdBy)
    , m_created(created)
{ }

xQGLView::~xQGLView() = default;

void xQGLView::addStatus(const ViewpointStatus& status, bool onlyIfNew)
{
    if (onlyIfNew
        && std::any_of(m_statusList.cbegin(), m_statusList.cend(),
            [&status](const ViewpointStatus& entry) { return entry.id == status.id; }))
        return;
    m_statusList.append(status);
}

void xQGLView::assign(const xQGLView& other)
{
    if (this == &other)
        return;
    m_id = other.m_id;
    m_camera.assign(other.m_camera);
    m_createdBy = other.m_createdBy;
    m_created = other.m_created;
    m_clippingOptions.assign(other.m_clippingOptions);
    m_statusList = other.m_statusList;
}

} // namespace xqtgl
