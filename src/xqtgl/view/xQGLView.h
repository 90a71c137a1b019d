// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/camera/xQGLCamera.h"
#include "xqtgl/view/ClippingOptions.h"
#include "xqtgl/view/ViewpointStatus.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

namespace xqtgl {

/// A viewpoint: a stored view of the model with its identifier, creator and creation time, its
/// own camera and clipping display options, and the status entries attached to it. The 3D view
/// creates one when the user saves a view and restores its state when one is activated.
class xQGLView : public QObject
{
    Q_OBJECT

public:
    xQGLView(const QString& id, const QString& createdBy, const QDateTime& created);
    ~xQGLView() override;

    const QString& id() const { return m_id; }
    const QString& createdBy() const { return m_createdBy; }
    const QDateTime& created() const { return m_created; }

    xQGLCamera& camera() { return m_camera; }
    const xQGLCamera& camera() const { return m_camera; }
    ClippingOptions& clippingOptions() { return m_clippingOptions; }
    const ClippingOptions& clippingOptions() const { return m_clippingOptions; }

    const QList<ViewpointStatus>& statusList() const { return m_statusList; }
    /// Appends a copy of the status; with onlyIfNew nothing happens when an entry with the same
    /// id is already there.
    void addStatus(const ViewpointStatus& status, bool onlyIfNew);

    /// Takes over the other viewpoint's identifier, creator, creation time, camera, clipping
    /// options and status entries; nothing for the viewpoint itself.
    void assign(const xQGLView& other);

private:
    QString m_id;
    xQGLCamera m_camera;
    ClippingOptions m_clippingOptions;
    QString m_createdBy;
    QDateTime m_created;
    QList<ViewpointStatus> m_statusList;
};

} // namespace xqtgl
