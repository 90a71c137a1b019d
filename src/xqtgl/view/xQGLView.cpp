// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/view/xQGLView.h"

#include "xqtgl/measure/ViewpointMeasureItems.h"
#include "xqtgl/redlining/RedliningFrame.h"
#include "xqtgl/redlining/RedliningItem.h"
#include "xqtgl/redlining/RedliningText.h"
#include "xqtgl/view/xQGLViewModel.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QPainter>

#include <algorithm>

namespace xqtgl {

namespace {

bool validPlaneIndex(int index) { return index >= 0 && index < xQGLView::clippingPlaneCount; }

} // namespace

xQGLView::xQGLView(const QString& id, const QString& createdBy, const QDateTime& created)
    : m_id(id)
    , m_createdBy(createdBy)
    , m_created(created)
{ }

xQGLView::~xQGLView() { qDeleteAll(m_redliningItems); }

void xQGLView::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    if (name.toLower() == QLatin1String("home"))
        clearRedliningItems();
    notifyChanged();
}

void xQGLView::setCamera(const xQGLCamera& camera)
{
    if (camera == m_camera)
        return;
    const bool blocked = m_camera.blockSignals(true);
    m_camera.assign(camera);
    m_camera.blockSignals(blocked);
    notifyChanged();
}

void xQGLView::setClippingPlane(const geometry3D::Plane& plane, int index)
{
    if (!validPlaneIndex(index) || m_clippingPlanes[index].equals(plane))
        return;
    m_clippingPlanes[index] = plane;
    notifyChanged();
}

void xQGLView::setClippingPlaneEnabled(bool enabled, int index)
{
    if (!validPlaneIndex(index) || m_clippingPlaneEnabled[index] == enabled)
        return;
    m_clippingPlaneEnabled[index] = enabled;
    notifyChanged();
}

void xQGLView::setThumbnail(const QPixmap& pixmap, bool scaleDown)
{
    if (scaleDown && (pixmap.width() > thumbnailSize || pixmap.height() > thumbnailSize))
        m_thumbnail = pixmap.scaled(
            thumbnailSize, thumbnailSize, Qt::KeepAspectRatio, Qt::FastTransformation);
    else
        m_thumbnail = pixmap;
}

void xQGLView::setRedliningWidth(int width)
{
    if (width == m_redliningWidth)
        return;
    m_redliningWidth = width;
    notifyChanged();
}

void xQGLView::setRedliningHeight(int height)
{
    if (height == m_redliningHeight)
        return;
    m_redliningHeight = height;
    notifyChanged();
}

ViewpointMeasureItems* xQGLView::measureItems(bool create)
{
    if (!m_measureItems && create)
        m_measureItems = std::make_unique<ViewpointMeasureItems>();
    return m_measureItems.get();
}

void xQGLView::addStatus(const ViewpointStatus& status, bool onlyIfNew)
{
    if (onlyIfNew
        && std::any_of(m_statusList.cbegin(), m_statusList.cend(),
            [&status](const ViewpointStatus& entry) { return entry.id == status.id; }))
        return;
    m_statusList.append(status);
}

QList<RedliningText*> xQGLView::redliningTexts() const
{
    QList<RedliningText*> texts;
    for (RedliningItem* item : m_redliningItems) {
        if (item->itemType() == RedliningItem::TextType)
            texts.append(static_cast<RedliningText*>(item));
    }
    return texts;
}

bool xQGLView::containsRedliningItem(const RedliningItem* item) const
{
    return std::find(m_redliningItems.cbegin(), m_redliningItems.cend(), item)
        != m_redliningItems.cend();
}

void xQGLView::addRedliningItem(RedliningItem* item)
{
    if (!item)
        return;
    m_redliningItems.append(item);
    m_undoItem = item;
    m_redoItem.reset();
    notifyChanged();
}

void xQGLView::insertRedliningItem(RedliningItem* item, int position)
{
    if (!item)
        return;
    if (position < 0 || position > m_redliningItems.size())
        position = m_redliningItems.size();
    m_redliningItems.insert(position, item);
    m_undoItem = item;
    // Redo hands over the held item itself, so it is released, not deleted.
    if (m_redoItem.get() == item)
        (void)m_redoItem.release();
    m_redoItem.reset();
    notifyChanged();
}

bool xQGLView::removeRedliningItem(RedliningItem* item)
{
    const int position = m_redliningItems.lastIndexOf(item);
    const int removed = item ? m_redliningItems.removeAll(item) : 0;
    if (removed == 0)
        return false;
    m_redoItem.reset(item);
    m_undoItem = nullptr;
    m_redoPosition = position - removed + 1;
    notifyChanged();
    return true;
}

bool xQGLView::undoRedlining()
{
    if (!m_undoItem)
        return false;
    return removeRedliningItem(m_undoItem);
}

void xQGLView::redoRedlining()
{
    if (!m_redoItem)
        return;
    RedliningItem* item = m_redoItem.release();
    insertRedliningItem(item, m_redoPosition);
}

void xQGLView::clearRedliningItems()
{
    qDeleteAll(m_redliningItems);
    m_redliningItems.clear();
    m_redoItem.reset();
    m_undoItem = nullptr;
}

void xQGLView::copyRedliningItems(const xQGLView& other)
{
    if (other.m_redliningItems.isEmpty() || &other == this)
        return;
    for (const RedliningItem* item : other.m_redliningItems)
        addRedliningItem(item->clone().release());
    setRedliningHeight(other.m_redliningHeight);
    setRedliningWidth(other.m_redliningWidth);
}

void xQGLView::notifyChanged()
{
    if (m_model)
        m_model->notifyViewpointChanged(this);
}

void xQGLView::paint(xQGLWidget* view, QPainter* painter)
{
    if (!view || !painter)
        return;
    // The size is learnt silently from the first view that shows the redlining.
    if (m_redliningWidth <= 0)
        m_redliningWidth = view->width();
    if (m_redliningHeight <= 0)
        m_redliningHeight = view->height();
    const RedliningFrame frame(view->size(), QSize(m_redliningWidth, m_redliningHeight));
    painter->save();
    painter->translate(frame.offset, 0.0);
    painter->scale(frame.scale, frame.scale);
    for (const RedliningItem* item : qAsConst(m_redliningItems))
        item->paint(*painter);
    painter->restore();
}

void xQGLView::assign(const xQGLView& other)
{
    if (this == &other)
        return;
    m_id = other.m_id;
    m_name = other.m_name;
    m_camera.assign(other.m_camera);
    m_clippingPlanes = other.m_clippingPlanes;
    m_clippingPlaneEnabled = other.m_clippingPlaneEnabled;
    m_thumbnail = other.m_thumbnail;
    m_customThumbnail = other.m_customThumbnail;
    m_redliningWidth = other.m_redliningWidth;
    m_redliningHeight = other.m_redliningHeight;
    m_createdBy = other.m_createdBy;
    m_created = other.m_created;
    m_clippingOptions.assign(other.m_clippingOptions);
    m_saveVis = other.m_saveVis;
    m_saveSel = other.m_saveSel;
    m_measureItems.reset();
    if (other.m_measureItems)
        m_measureItems = std::make_unique<ViewpointMeasureItems>(*other.m_measureItems);
    m_statusList = other.m_statusList;
    m_undoItem = nullptr;
    m_redoItem.reset();
}

} // namespace xqtgl
