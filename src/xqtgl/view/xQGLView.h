// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Plane.h"
#include "xqtgl/camera/xQGLCamera.h"
#include "xqtgl/painters/IPainter.h"
#include "xqtgl/view/ClippingOptions.h"
#include "xqtgl/view/ViewpointStatus.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <array>
#include <memory>

namespace xqtgl {

class RedliningItem;
class RedliningText;
class ViewpointMeasureItems;
class xQGLViewModel;

/// A viewpoint: a stored view of the model with its identifier, creator and creation time, its
/// own camera, clipping planes and clipping display options, thumbnails, measurements, status
/// entries and the redlining drawn over it, with a one-step undo and redo of the redlining. The
/// 3D view creates one when the user saves a view, restores its state when one is activated and
/// paints its redlining through the painter interface. The viewpoint model that holds it owns it
/// and hears of every reported change; the viewpoint owns its redlining items.
class xQGLView : public QObject, public IPainter
{
    Q_OBJECT

public:
    static constexpr int clippingPlaneCount = 6;
    /// The largest thumbnail setThumbnail keeps when asked to scale down.
    static constexpr int thumbnailSize = 100;

    xQGLView(const QString& id, const QString& createdBy, const QDateTime& created);
    ~xQGLView() override;

    const QString& id() const { return m_id; }
    const QString& createdBy() const { return m_createdBy; }
    const QDateTime& created() const { return m_created; }
    const QString& name() const { return m_name; }
    /// A name equal to "home" in any letter case deletes the redlining: the home view carries
    /// none.
    void setName(const QString& name);

    xQGLCamera& camera() { return m_camera; }
    const xQGLCamera& camera() const { return m_camera; }
    /// Copies the camera when it differs from the viewpoint's and reports the change.
    void setCamera(const xQGLCamera& camera);
    ClippingOptions& clippingOptions() { return m_clippingOptions; }
    const ClippingOptions& clippingOptions() const { return m_clippingOptions; }

    /// Clipping plane 0 to 5 and its switch; the index is not checked by the getters and
    /// ignored outside 0 to 5 by the setters, which report a change.
    const geometry3D::Plane& clippingPlane(int index) const { return m_clippingPlanes[index]; }
    bool isClippingPlaneEnabled(int index) const { return m_clippingPlaneEnabled[index]; }
    void setClippingPlane(const geometry3D::Plane& plane, int index);
    void setClippingPlaneEnabled(bool enabled, int index);

    /// With scaleDown, a pixmap wider or higher than 100 pixels is kept scaled to fit 100 x 100
    /// with its proportions.
    void setThumbnail(const QPixmap& pixmap, bool scaleDown);
    const QPixmap& thumbnail() const { return m_thumbnail; }
    /// The larger snapshot, kept as given.
    void setCustomThumbnail(const QPixmap& pixmap) { m_customThumbnail = pixmap; }
    const QPixmap& customThumbnail() const { return m_customThumbnail; }

    /// The view size the redlining was drawn at ("sw" and "sh"); 0 or less: not known yet, the
    /// next paint takes the view's. The setters report a change.
    int redliningWidth() const { return m_redliningWidth; }
    int redliningHeight() const { return m_redliningHeight; }
    void setRedliningWidth(int width);
    void setRedliningHeight(int height);

    /// Whether the visible and the selected elements are stored with the viewpoint.
    bool saveVis() const { return m_saveVis; }
    bool saveSel() const { return m_saveSel; }
    void setSaveVis(bool save) { m_saveVis = save; }
    void setSaveSel(bool save) { m_saveSel = save; }

    /// The measurements; with create an empty set is made when there is none, else null.
    ViewpointMeasureItems* measureItems(bool create);

    const QList<ViewpointStatus>& statusList() const { return m_statusList; }
    /// Appends a copy of the status; with onlyIfNew nothing happens when an entry with the same
    /// id is already there.
    void addStatus(const ViewpointStatus& status, bool onlyIfNew);

    // Redlining, owned by the viewpoint in drawing order.
    const QList<RedliningItem*>& redliningItems() const { return m_redliningItems; }
    /// The text items, in list order.
    QList<RedliningText*> redliningTexts() const;
    bool containsRedliningItem(const RedliningItem* item) const;
    /// Takes the item; it becomes the one undo removes, and a held redo item is deleted.
    void addRedliningItem(RedliningItem* item);
    /// Takes the item and inserts it at the position (appended outside the list); it becomes the
    /// undo item and nothing is left to redo.
    void insertRedliningItem(RedliningItem* item, int position);
    /// Takes every occurrence of the item out of the list and keeps it as the item redo brings
    /// back; false, with nothing changed, when the item is not in the list.
    bool removeRedliningItem(RedliningItem* item);
    /// Removes the item added last; false when there is none.
    bool undoRedlining();
    /// Puts the item undo or removal took out back at its place; nothing when there is none.
    void redoRedlining();
    bool hasUndoItem() const { return m_undoItem != nullptr; }
    bool hasRedoItem() const { return m_redoItem != nullptr; }
    /// Deletes every item and the redo item, without reporting.
    void clearRedliningItems();
    /// Adds copies of the other viewpoint's items and takes its redlining size; nothing when it
    /// has no items.
    void copyRedliningItems(const xQGLView& other);

    /// The model that holds the viewpoint (not owned); set by the model when it takes it.
    xQGLViewModel* model() const { return m_model; }
    void setModel(xQGLViewModel* model) { m_model = model; }
    /// Tells the model, if any, that the viewpoint changed.
    void notifyChanged();

    /// Draws the redlining over the view, scaled to the view's height and centred.
    void paint(xQGLWidget* view, QPainter* painter) override;

    /// Takes over the other viewpoint's identifier, name, creator, creation time, camera,
    /// clipping planes and options, thumbnails, redlining size, storage flags, measurements and
    /// status entries, without reporting; its redlining items are not copied, and nothing is
    /// left to undo or redo. Nothing for the viewpoint itself.
    void assign(const xQGLView& other);

private:
    QList<RedliningItem*> m_redliningItems;
    RedliningItem* m_undoItem = nullptr;
    std::unique_ptr<RedliningItem> m_redoItem;
    int m_redoPosition = -1;
    QString m_name;
    QString m_id;
    xQGLCamera m_camera;
    std::array<geometry3D::Plane, clippingPlaneCount> m_clippingPlanes;
    std::array<bool, clippingPlaneCount> m_clippingPlaneEnabled {};
    ClippingOptions m_clippingOptions;
    QPixmap m_thumbnail;
    QPixmap m_customThumbnail;
    int m_redliningWidth = 0;
    int m_redliningHeight = 0;
    QString m_createdBy;
    QDateTime m_created;
    xQGLViewModel* m_model = nullptr;
    std::unique_ptr<ViewpointMeasureItems> m_measureItems;
    bool m_saveVis = true;
    bool m_saveSel = false;
    QList<ViewpointStatus> m_statusList;
};

} // namespace xqtgl
