// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/IObject.h"

#include <QObject>

namespace xqtgl {

class RenderCommands;
class xQGLWidgetOptions;

/// A painter object that records GL geometry into the 3D view's render frame once per frame,
/// after the scene and before the frame is sorted and drawn: clipping-plane rectangles, cut faces,
/// building-structure painters, plan underlays. It records through the render backend's
/// immediate lists or render-store chunks. Its owner (a project, handler or tool) keeps it alive
/// while it is registered with the view; the view never deletes it.
class xQGLPainter : public QObject, public model::IObject
{
    Q_OBJECT

public:
    /// A fresh UUID as ID and the name "xQGLPainter"; subclasses set their own name.
    xQGLPainter();
    ~xQGLPainter() override;

    const QString& id() const override { return m_id; }
    const QString& name() const override { return m_name; }
    void setName(const QString& name) override { m_name = name; }
    /// The geometry domain.
    int domainType() const override;

    /// Records the painter's geometry for a full-quality frame.
    virtual void render(RenderCommands& frame, const xQGLWidgetOptions& options) = 0;
    /// Records a reduced version while the view paints fast (during navigation drags).
    virtual void renderFast(RenderCommands& frame, const xQGLWidgetOptions& options) = 0;

private:
    QString m_id;
    QString m_name;
};

} // namespace xqtgl
