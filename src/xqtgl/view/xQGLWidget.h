// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/BoundingBox.h"
#include "geometry/geometry3D/Plane.h"
#include "geometry/geometry3D/Point.h"
#include "xqtgl/camera/xQGLCamera.h"
#include "xqtgl/render/RenderCommands.h"
#include "xqtgl/view/ClippingOptions.h"
#include "xqtgl/view/WorkingPlaneOptions.h"
#include "xqtgl/view/xQGLWidgetOptions.h"

#include <QElapsedTimer>
#include <QGLFunctions>
#include <QGLWidget>
#include <QList>
#include <QPair>
#include <QVector>

#include <cstdint>
#include <memory>

class QGLPixelBuffer;
class QPainter;
class QTimer;

namespace xqtgl {

class AnimationTable;
class IPainter;
class ISceneGraph;
class IViewpointQuestions;
class MeasureItemsPainter;
class RenderBackend;
class xQGLAnimation;
class xQGLDelegate;
class xQGLLocation;
class xQGLPainter;
class xQGLView;
class xQGLViewModel;
class xQGLWidgetHandler;

/// The OpenGL 3D view. Every paint records a frame into its render frame (camera, lights,
/// clipping planes, the view's own aids, the scene graph's visible chunks and the painter
/// objects), has the process-wide render backend draw it, then lets its post-painters paint over
/// it with a QPainter. It selects objects by colour-coded off-screen drawing and by frustum,
/// converts between model points and widget pixels (origin top left), holds one interaction
/// handler that receives its input events, and turns the scene graph's change lists into Qt
/// signals. It owns its camera, options, render frame, pixel buffer and handler; the scene graph,
/// the location and the painters of its lists belong to others. GUI thread only.
class xQGLWidget : public QGLWidget, protected QGLFunctions
{
    Q_OBJECT

public:
    /// Requests a format with sample buffers; where none is offered the view comes up without
    /// them. Tests may lower the number of records per table of the render frame.
    explicit xQGLWidget(QWidget* parent = nullptr,
        std::uint32_t frameRecordCapacity = RenderCommands::defaultRecordCapacity);
    ~xQGLWidget() override;

    xQGLCamera* camera() { return &m_camera; }
    const xQGLCamera* camera() const { return &m_camera; }
    xQGLWidgetOptions* options() { return &m_options; }
    const xQGLWidgetOptions* options() const { return &m_options; }
    ClippingOptions* clippingOptions() { return &m_clippingOptions; }
    WorkingPlaneOptions* workingPlaneOptions() { return &m_workingPlaneOptions; }

    /// The project's geo-reference for point labels; not owned, may be null.
    xQGLLocation* location() const { return m_location; }
    void setLocation(xQGLLocation* location) { m_location = location; }

    /// While set, painting does nothing at all (closing a project, transforming objects).
    bool isPaintingSuspended() const { return m_paintingSuspended; }
    void setPaintingSuspended(bool suspended) { m_paintingSuspended = suspended; }
    /// Set while a navigation handler drags: the grid is left out and painter objects draw their
    /// reduced picture when the options allow it.
    bool fastPaint() const { return m_fastPaint; }
    /// Emits fastPaintChanged when the flag changes.
    void setFastPaint(bool on);
    /// Set by the scene graph's notifications; the next tick repaints; paintGL clears it.
    bool sceneChanged() const { return m_sceneChanged; }
    bool isClippingCalculationRunning() const { return m_clippingCalculationRunning; }
    double clippingProgress() const { return m_clippingProgress; }
    /// (active, name) pairs kept by the clipping handler; while one is active the view is framed.
    QVector<QPair<bool, QString>>& clippingMarkers() { return m_clippingMarkers; }

    /// Adds the painter object unless it is listed already; not owned.
    void addPainterObject(xQGLPainter* painter);
    /// Removes every occurrence and disconnects the object's signals from the view.
    void removePainterObject(xQGLPainter* painter);
    const QList<xQGLPainter*>& painterObjects() const { return m_painterObjects; }
    /// The painter of the view's current measurements, drawn after the post-painters; created
    /// with the GL context, null before.
    MeasureItemsPainter* measureItemsPainter() const { return m_measureItemsPainter.get(); }

    /// The scene graph's box; the box from (-2, -2, 0) to (2, 2, 2) when the scene holds
    /// nothing or there is no scene graph.
    geometry3D::BoundingBox sceneBoundingBox() const;
    /// Draws the pixmap onto the view from the top left in tiles of at most 1000 x 1000 pixels;
    /// false when no QPainter could be opened on the view.
    bool blitPixmap(const QPixmap& pixmap);
    /// Repaints at once and grabs the finished picture as a 32-bit RGB image, then shows it.
    QImage grabPicture();

    // Selection. Pixels count from the top left of the view.
    /// The scene graph's answer for the selected surfaces near the point, within a fiftieth of the
    /// point's distance from the eye.
    virtual geometry3D::Point snapToSelected(const geometry3D::Point& point);
    /// Selects what is drawn in the rectangle by colour-coded off-screen drawing. Each
    /// post-painter is offered the rectangle first; one that takes it cancels the selection. Mode
    /// 0 replaces the selection, other modes keep it; flagA off makes the selection composite
    /// aware, flagB asks for outermost composites, flagC goes to the post-painters.
    virtual void selectByCodes(
        int x, int y, int width, int height, int mode, bool flagA, bool flagB, bool flagC);
    /// Selects the objects inside the part of the view volume behind the rectangle; mode and
    /// flagA as above, flagB unused.
    virtual void selectByFrustum(
        int x, int y, int width, int height, int mode, bool flagA, bool flagB);
    /// Mode 0 clears the selection; then a hit under the pixel selects (or, with toggle,
    /// toggles) the surface hit by the ray from the eye through the picked point.
    virtual void pickAtPixel(int x, int y, int mode, bool toggle);

    // Projections through the matrices of the frame drawn last.
    QPoint projectToScreen(const geometry3D::Point& point) const;
    /// As projectToScreen; inFront is false for a point behind the camera's near plane.
    QPoint projectToScreenChecked(const geometry3D::Point& point, bool& inFront) const;
    /// False when both end points lie behind the near plane; otherwise both are projected.
    bool projectSegmentToScreen(
        const geometry3D::Point& a, const geometry3D::Point& b, QPoint& pa, QPoint& pb) const;
    /// The model point at the pixel and window depth (0 near, 1 far).
    geometry3D::Point unproject(double x, double y, double depth) const;
    /// The model point under the pixel, read from the depth buffer. With hit given: hit tells
    /// whether something was drawn there, and a missed pixel gives the point at depth 0.995.
    geometry3D::Point pointAtPixel(int x, int y, bool* hit = nullptr);
    /// True when an enabled clipping plane cuts the point away.
    bool isPointClipped(const geometry3D::Point& point) const;
    /// The outward planes bounding the part of the view behind the rectangle (four sides, and in
    /// orthographic projection a fifth one through the eye); with clipping, also every enabled
    /// clipping plane turned to face away from what it keeps. A point lies inside when it is not
    /// in front of any of them.
    void pickingPlanes(QList<geometry3D::Plane>& planes, int x, int y, int width, int height,
        bool withClipping) const;
    bool isPointInRect(const geometry3D::Point& point, int x, int y, int width, int height,
        bool withClipping) const;
    bool isPointInView(const geometry3D::Point& point, bool withClipping) const;

    // The view's own aids (their drawing lives in overlays/).
    void drawGroundGrid();
    void drawGridLines(double spacing);
    void drawSceneBox();
    void drawAxesCross();
    /// The 2D axis indicator in the lower left corner, with its own QPainter.
    void drawAxisIndicator();
    /// The information box of a model point next to a screen point.
    void drawInfoBox(QPainter* painter, const QPoint& screenPoint,
        const geometry3D::Point& modelPoint, const QString& text);

    /// Places the camera so that the box fills the view (fitCameraToBox on a copy, assigned
    /// back).
    void zoomBoundingBox(const geometry3D::BoundingBox& box);
    /// The scene graph's box of the selected, or of the visible, ordinary entries (tag 0); may be
    /// invalid, and is without a scene graph.
    geometry3D::BoundingBox selectedBoundingBox() const;
    geometry3D::BoundingBox visibleBoundingBox() const;
    /// Whether any ordinary entry is selected; false without a scene graph.
    bool hasSelection() const;

    /// The front buffer as a 32-bit RGB image, without painting anew; null when it cannot be
    /// read.
    QImage grabFrontBuffer();
    /// The relay through which camera changes repaint the view.
    xQGLDelegate* delegate() const { return m_delegate.get(); }
    /// Handed to every orbit handler the view creates: pixels per applied orbit step.
    double orbitPixelStep() const { return m_orbitPixelStep; }
    /// The timer of invalidateWidget's repaints, null before the first call; a child of the view.
    const QTimer* repaintTimer() const { return m_repaintTimer; }

    /// The view's camera animations.
    const AnimationTable& animations() const { return *m_animations; }
    /// Takes a copy of the animation under the first free key from the given one on, announces
    /// it with animationCreated and returns the key used; the caller keeps the animation.
    int insertAnimationCopy(int key, const xQGLAnimation& animation);

    // Viewpoints (xQGLWidgetViewpoints.cpp). Without a viewpoint model nothing is created.
    /// The project's viewpoints; not owned, may be null.
    xQGLViewModel* viewpointModel() const { return m_viewpointModel; }
    void setViewpointModel(xQGLViewModel* model) { m_viewpointModel = model; }
    /// The viewpoint whose redlining is drawn over the view; not owned, may be null.
    xQGLView* redliningViewpoint() const { return m_redliningViewpoint; }
    /// Who answers the questions of saveViewpointGui; not owned. Without one no name can be
    /// asked for, so saveViewpointGui without a name warns and saves nothing.
    void setViewpointQuestions(IViewpointQuestions* questions) { m_viewpointQuestions = questions; }
    /// Copies camera, thumbnails (the picture fitted to 100 x 100 and to 400 x 400), clipping
    /// planes and clipping options into the viewpoint; with writeImage the model stores the
    /// full picture too.
    void captureViewpoint(xQGLView* viewpoint, bool writeImage);
    /// captureViewpoint, then the measure tool's items (with saveMeasureItems), the element
    /// sets and, with copyRedlining for another viewpoint than the redlining one, the redlining
    /// of the redlining viewpoint in place of the viewpoint's own.
    void updateViewpoint(
        xQGLView* viewpoint, bool writeImage, bool copyRedlining, bool saveMeasureItems);
    /// Makes the viewpoint the redlining viewpoint and takes its camera (an orthographic eye at
    /// least the ortho height away), clipping planes and clipping options, without releasing
    /// it through the camera change, announcing or repainting.
    void applyViewpoint(xQGLView* viewpoint);
    /// applyViewpoint, viewpointActivated, pending events, a repaint; nothing for null.
    void activateViewpoint(xQGLView* viewpoint);
    /// A new viewpoint of the view in the model, named uniquely as "name~(n)" (an empty name
    /// taking "Viewpoint"); neither applied nor announced. Null without a model.
    xQGLView* createViewpoint(
        const QString& name, bool saveVis, bool saveSel, bool copyRedlining, bool saveMeasureItems);

    /// Off-screen picking uses pixel buffers where available; tests switch them off to take the
    /// hidden-widget way.
    static void setPixelBuffersAllowed(bool allowed);
    static bool pixelBuffersAllowed();
    /// The off-screen buffer of the last selection; null before the first.
    const QGLPixelBuffer* pixelBuffer() const { return m_pixelBuffer.get(); }

signals:
    void selectionFinished();
    void visibilityChangeFinished();
    void eyePositionChanged(geometry3D::Point p);
    void navigationModeChanged(QString mode);
    void animationCreated(xqtgl::xQGLAnimation*);
    void animationRemoved(xqtgl::xQGLAnimation*);
    void boundingBoxChanged(geometry3D::BoundingBox bb);
    void viewpointActivated(xqtgl::xQGLView*);
    void fastPaintChanged(bool);
    void widgetResized();
    void clippingProgressValue(double);

public slots:
    /// Asks for a name (empty: "newAnimation"), makes it unique among the view's animations with
    /// "~(n)", adds a new animation under it and announces it; a cancelled question adds nothing.
    void createAnimation();
    /// Announces the removal of every animation, then deletes them all.
    void deleteAllAnimations();
    // Standard views over the scene's box. The oblique views put the eye 10 units outside one
    // of the box's vertical edges above its top and look at its centre; viewXY then fits the
    // scene into the view. The axis views keep the camera's distance and look horizontally at
    // the centre along one axis, changing the camera once.
    void view_X();
    void view_negX();
    void view_Y();
    void view_negY();
    void viewXY();
    void view_XY();
    void view_X_Y();
    void viewX_Y();
    /// Fits the scene graph's box into the view; nothing for an empty scene.
    void zoomAll();

    // Selection and visibility of the entries of one version tag: without a version name the
    // ordinary entries (tag 0). Each is one action of the scene graph, announced at its next tick.
    void selectAll();
    void selectAll(const QString& versionID);
    void selectVisible();
    void selectVisible(const QString& versionID);
    void selectVisibleGeometric();
    void selectVisibleGeometric(const QString& versionID);
    void toggleSelectionAll();
    void toggleSelectionVisible();
    void unselectAll();
    void unselectAll(const QString& versionID);
    void showAll();
    void showAll(const QString& versionID);
    void showSelected();
    void showSelected(const QString& versionID);
    void showOnlySelected();
    void toggleVisibility();
    void hideAll();
    void hideAll(const QString& versionID);
    void hideSelected();
    void hideSelected(const QString& versionID);
    /// Hides the selected entries, and on the next call (in any view) shows them again.
    void showHideSelected();

    // Zooming.
    /// Perspective: the eye moves 30 % of the way to the point of interest; orthographic: the
    /// ortho height shrinks to 30 %.
    void zoomIn();
    /// Nearly undoes zoomIn.
    void zoomOut();
    /// Looks at the scene's centre from beyond its lower corner and above its top, as far out as
    /// the scene is large.
    void zoomHome();
    void zoomToSelected();
    void zoomToSelected(const QString& versionID);
    void zoomToVisible();
    void zoomToVisible(const QString& versionID);
    /// Looks straight down (or up), then fits the selection, or without one what is visible.
    void zoomTopView();

    /// Called by the delegate for every change of the camera, before the view repaints: a moved
    /// camera ends the display of a viewpoint's redlining.
    void cameraChanged();
    /// Saves the view into a new viewpoint, asking for name and storage choices when no name is
    /// given (null when cancelled); a name chosen that way that exists already may overwrite
    /// that viewpoint. A new viewpoint is added to the model, applied and announced. Null
    /// without a model.
    xqtgl::xQGLView* saveViewpointGui(bool writeImageFile, const QString& name);
    xqtgl::xQGLView* saveViewpointGui(bool writeImageFile);
    /// Makes the viewpoint the one whose redlining is drawn over the view; a viewpoint named
    /// "home" (any case) releases the current one and sets none.
    void setAsRedliningVp(xqtgl::xQGLView* viewpoint);
    /// Releases the viewpoint when it is the redlining viewpoint.
    void removeAsRedliningVp(xqtgl::xQGLView* viewpoint);
    void removeAsRedliningVp_cast(QObject* object);
    void setModeRedlining();
    /// Puts the camera back to its defaults, silently.
    void resetCameraPlanesAndAngle();
    // Navigation modes: each installs a new handler of its mode unless that mode is current.
    void set_mode_zoom();
    void set_mode_select();
    void set_mode_orbit();
    void set_mode_walk();
    void set_mode_pan();
    void set_mode_lookaround();
    /// Deletes the current handler and makes this one current: its cursor, its mouse tracking,
    /// navigationModeChanged with its name. The view owns it from then on. Nothing when it is the
    /// current one; null leaves the view without a handler.
    void setWidgetHandler(xqtgl::xQGLWidgetHandler* wHandler);
    xqtgl::xQGLWidgetHandler* currentHandler() const { return m_currentHandler.get(); }
    /// The current handler's name; empty without a handler.
    QString navigationMode() const;
    void emitSelectionChanged();
    void emitVisibilityChanged();
    void autoSwap(bool v);
    bool autoSwap() const;
    void addPrePainter(xqtgl::IPainter* painter);
    void removePrePainter(xqtgl::IPainter* painter);
    /// Appends the painter; the same painter may be listed twice.
    void addPostPainter(xqtgl::IPainter* painter);
    /// Removes every occurrence.
    void removePostPainter(xqtgl::IPainter* painter);
    QList<xqtgl::IPainter*> getPrePainterList() const { return m_prePainters; }
    QList<xqtgl::IPainter*> getPostPainterList() const { return m_postPainters; }
    /// Keeps the scene graph (not owned) and registers the view in its change lists once.
    void setSceneGraph(xqtgl::ISceneGraph* sceneGraph);
    xqtgl::ISceneGraph* getSceneGraph() const { return m_sceneGraph; }
    xqtgl::RenderCommands* getRenderCommands() const { return m_frame.get(); }
    void onClippingProgressValueChanged(double value);
    void onClippingDataCalculationStarted();
    void onClippingDataCalculationFinished();
    /// The current handler's timer step, then a repaint when the scene changed.
    virtual void updateTick(double dt);
    /// Repaints now and, from the first call on, again every 16 ms for as long as the view lives;
    /// further calls only repaint, so one chain runs per view.
    void invalidateWidget();
    QString getScreenshotLastPath() const { return m_screenshotLastPath; }
    void setScreenshotLastPath(const QString& p) { m_screenshotLastPath = p; }

    // Images of the frame shown. Files are written whole or not at all; failures are logged.
    /// Puts the frame on the clipboard.
    void copyToClippboard();
    /// Saves the frame at the view's size in the format of the name's suffix; false when it
    /// could not be saved.
    bool savePixmap(const QString& name);
    /// Asks for a file (starting in the folder used last, else the documents folder) and saves a
    /// 1920 x 1080 rendering there; a name without a known format gets ".png" appended.
    void savePixmap();
    /// The frame as PNG data in Base64 text, painted anew first.
    QString getViewAsBase64();
    /// Writes a one-page PDF with the frame.
    void saveScreenshotAsPdf(const QString& filename);

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void paintEvent(QPaintEvent* event) override;

    /// Records and draws one frame, then the axis indicator and the post-painters.
    void renderScene();

private:
    static void onSceneVisibilityFinished(void* receiver);
    static void onSceneSelectionFinished(void* receiver);
    static void onSceneBoundingBoxChanged(void* receiver, const Vector3f&, const Vector3f&);
    static void onSceneChanged(void* receiver);

    /// Installs the handler unless the current one has the mode's name; the handler is made only
    /// when needed.
    template <typename MakeHandler> void setMode(const QString& mode, MakeHandler makeHandler);

    /// The installed render backend; its absence is logged once.
    RenderBackend* backend();
    /// beginFrame with the camera's matrices and the enabled clipping planes.
    void beginCameraFrame(RenderBackend& backend);
    /// Records and draws the coded frame into the current context.
    void drawCodedFrame(RenderBackend& backend);
    /// The codes of the rectangle, drawn off-screen; the rectangle lies inside the view.
    std::vector<std::uint32_t> readCodes(int x, int y, int width, int height);
    /// False when no pixel buffer could be made current.
    bool readCodesFromPixelBuffer(
        int x, int y, int width, int height, std::vector<std::uint32_t>& codes);
    std::vector<std::uint32_t> readCodesFromHiddenWidget(int x, int y, int width, int height);
    /// The enabled clipping planes as (a, b, c, d) keeping a x + b y + c z + d >= 0.
    std::uint32_t enabledClipPlanes(Vector4f* planes) const;
    /// The frame rate and clipping labels and the clipping frame.
    void paintLabels();
    /// Eye and point of interest of an oblique standard view, each through the camera's setter.
    void placeObliqueView(bool fromMaxX, bool fromMaxY);
    /// Looks along the direction at the scene's centre from the camera's present distance.
    void lookAlongAxis(const geometry3D::Point& direction);

    xQGLCamera m_camera;
    xQGLWidgetOptions m_options;
    ClippingOptions m_clippingOptions;
    WorkingPlaneOptions m_workingPlaneOptions;
    QList<xQGLPainter*> m_painterObjects;
    QList<IPainter*> m_prePainters;
    QList<IPainter*> m_postPainters;
    std::unique_ptr<xQGLWidgetHandler> m_currentHandler;
    std::unique_ptr<MeasureItemsPainter> m_measureItemsPainter;
    std::unique_ptr<AnimationTable> m_animations;
    std::unique_ptr<QGLPixelBuffer> m_pixelBuffer;
    std::unique_ptr<xQGLDelegate> m_delegate;
    std::unique_ptr<RenderCommands> m_frame;
    ISceneGraph* m_sceneGraph = nullptr;
    xQGLLocation* m_location = nullptr;
    QString m_screenshotLastPath;
    QVector<QPair<bool, QString>> m_clippingMarkers;
    QElapsedTimer m_frameTimer;
    qint64 m_frameMilliseconds = 0;
    bool m_fastPaint = false;
    double m_orbitPixelStep = 2.0;
    QTimer* m_repaintTimer = nullptr;
    bool m_sceneChanged = false;
    bool m_paintingSuspended = false;
    bool m_clippingCalculationRunning = false;
    double m_clippingProgress = 0.0;
    bool m_loggedNoBackend = false;
    bool m_loggedNullPainter = false;
    /// Set while grabPicture reads the picture before it is shown; a paint meanwhile leaves the
    /// swap to it.
    bool m_holdSwap = false;
    bool m_swapHeld = false;

    xQGLViewModel* m_viewpointModel = nullptr;
    xQGLView* m_redliningViewpoint = nullptr;
    // Kept apart: when the viewpoint announces its destruction it is no longer an xQGLView.
    QObject* m_redliningObject = nullptr;
    IPainter* m_redliningPainter = nullptr;
    QMetaObject::Connection m_redliningDestroyed;
    IViewpointQuestions* m_viewpointQuestions = nullptr;
};

} // namespace xqtgl
