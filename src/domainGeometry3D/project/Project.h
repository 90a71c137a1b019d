// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/scene/PainterOptions.h"
#include "domainGeometry3D/sets/ISetFileOwner.h"
#include "geometry/geometry3D/STR.h"
#include "model/project/IProject.h"

#include <QList>
#include <QMetaType>
#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace basic {
class IProgress;
class IUserQuestions;
} // namespace basic

namespace domainGeometry {
class LocationData;
}

namespace model {
class Element;
class IContainerObject;
class IGlobalProject;
class IModel;
class IObject;
class ISetChooser;
} // namespace model

namespace xqtgl {
class OverlayPainterOptions;
class xQGLWidget;
class xQGLWidgetOptions;
} // namespace xqtgl

namespace domainGeometry3D {

class ColorSchemeModel;
class CoordTransformationSchema;
class CuttingObjectsModel;
class GeometricContainer;
class GeometricElement;
class Material;
class MaterialModel;
class Model;
class ObjectHierarchyModel;
class ObjectTooltipModel;
class QuickInfoModel;
class SceneGraph;
class SelectionSetsContainer;
class SmartSetContainer;
class GroupByPropertyListConfig;
class WireModeSchemaModel;
struct WireModeSchema;

/// The domain project of the geometry domain: it holds the building models that the 3D view
/// shows and puts every element of every model into the process-wide scene graph, under the
/// project's version tag; elements leave it with their model. It keeps no visibility,
/// selection or wire-mode state of its own: the status operations read and write the flags of
/// the elements' scene-graph entries (the lock lives in the element too), and the scene graph's
/// change lists become the project's status signals, at most one of each kind per tick.
///
/// Besides the models it owns a default model (default materials and colour schemes, shown
/// with Fixed entries that no status operation touches, not in the model list), the
/// project-structure and selection-set trees with their item models, the working set, the
/// materials, colour-scheme, wire-mode, cutting-line, tooltip and quick-info tables, the
/// location data, the overlay and painter options, and the coordinate transformation schemas.
/// The scene graph, the material table and the render store outlive it; it registers itself in
/// the scene graph's change lists and takes itself out again when it goes. GUI thread only.
class Project : public model::IProject, public ISetFileOwner
{
    Q_OBJECT

public:
    /// The provider name of the geometry project.
    static const QString providerNameText;

    /// A project of the geometry domain (domain bit 1); creates the process-wide material table
    /// and render store when they are missing. The global project is not owned.
    explicit Project(model::IGlobalProject* globalProject, QObject* parent = nullptr);
    /// Takes the project's entries out of the scene graph and its pairs out of the change lists,
    /// then destroys the trees, the default model and the schemas.
    ~Project() override;

    // --- As a domain project ---

    /// The project-structure tree.
    model::IObjectHierarchy* objectHierarchy() const override;
    /// The selection-set tree.
    model::IObjectHierarchy* secondObjectHierarchy() const override;
    ObjectHierarchyModel* projectStructureModel() const { return m_projectStructureModel.get(); }
    ObjectHierarchyModel* selectionSetHierarchy() const { return m_selectionSetModel.get(); }
    /// The geometry project makes no containers of its own kind for grouping: null.
    model::IContainer* createContainer(model::IObject* object, const QString& name) override;
    /// "domainGeometry", "Geometry", "Object", "Objects" and the dative "Objects".
    void setDomainTexts() override;
    void refresh() override { }
    QString providerName() const override { return providerNameText; }
    /// 6 for selection sets, the type's right for everything else.
    int objectAccessRight(
        model::IContainerObject* object, const model::PropertyTypeKey& key) const override;
    /// False for a container that is not a composite object, true for everything else.
    bool isObjectElement(const model::IObject* object) const;
    /// The number of the IDs that each model knows (models that know at least one are
    /// appended to models), plus the number that the default model knows.
    int countElementsByIds(const QStringList& ids, QList<model::IModel*>& found) const;

    // --- Reports, placeholders and objects from XML (see projectTexts.cpp) ---

    /// The property table of the base, then the geometric properties of every element
    /// (geometryReportHtml).
    QString propertiesHtml(const QList<model::Element*>& elements, int maxElements,
        bool useDisplayNames, const QString& filter, bool clearCache, bool equalColumn,
        bool onlyActiveTypes) override;
    /// The geometry placeholders of the project's property types (geometryPlaceholderNames).
    void placeholderNames(QStringList& names) override;
    /// replacePropertyPlaceholders for the object when it is a geometry element.
    QString replacePlaceholders(const QString& text, model::IObject* object);
    /// addObjectFromXmlBelow with the parent's geometry model, inside one reset of the
    /// project-structure tree.
    model::Element* addObjectFromXml(basic::ErrorCode& code, const QString& id,
        model::Element* parent, const QString& xml) override;

    // --- Models ---

    /// Adds the model to the model list and the project-structure tree, its materials to the
    /// material model and its elements to the scene graph, then installs the model's callbacks
    /// (elements added later get entries, removed ones lose theirs). Null changes nothing.
    void addGeometryModel(Model* model);
    /// Takes the model's elements out of the scene graph and the model out of the project, and
    /// logs "Model removed."; nothing for a model that is not in the list.
    void removeModel(model::IModel* model) override;
    /// The project takes the model over (null: none) and shows it with Fixed entries; the
    /// former default model leaves the scene graph and the project and is destroyed first.
    /// Nothing when it is the current default model.
    void setDefaultModel(Model* model);
    Model* defaultModel() const { return m_defaultModel.get(); }
    /// The model that an import's post-processing reads (not owned, not shown); null: none.
    void setPostProcessingModel(Model* model);
    Model* postProcessingModel() const { return m_postProcessingModel; }
    /// Stores the HTML document information of the model's metadata as the root's tooltip.
    void updateDocumentInfo(Model* model, model::Element* root);

    /// The first model whose repository holds this very element under its ID.
    model::IModel* findModelOfElement(const model::Element* element) const;
    Model* findGeometryModelOfElement(const model::Element* element) const;
    /// The models of the list that are geometry models, in list order.
    QList<Model*> geometryModels() const;
    /// The first geometry model whose root is named so (exactly); null when none.
    Model* geometryModelByName(const QString& name) const;
    QList<Model*> geometryModelsByName(const QString& name) const;
    /// Lets the project answer the values of a model that is not (yet) one of its models, as
    /// one of its providers, so that import post-processing rules see them; replaces the model
    /// set before, and null removes it. The property consumers are told.
    void setImportModel(Model* model);
    Model* importModel() const { return m_importModel; }
    bool isModelRootContainer(const model::IObject* object) const;
    bool hasContainerTransformation(const model::IObject* object) const;
    /// The transformation recorded by the first model that counts the container as one of its
    /// root containers; the identity when none does.
    geometry3D::STR containerTransformation(GeometricContainer* container) const;
    /// The geometric elements of every model, model after model.
    void collectAllGeometricElements(QList<GeometricElement*>& out) const;

    // --- Materials ---

    /// The first geometry model whose materials hold the material; then, with includeDefault,
    /// the default model; null when none.
    Model* modelOfMaterial(Material* material, bool includeDefault) const;
    /// The geometric elements of the default model and of every geometry model that show the
    /// material now, the default model's first.
    QList<GeometricElement*> elementsWithMaterial(Material* material) const;
    /// The geometric elements of the default model and of every geometry model.
    QList<GeometricElement*> allModelElements() const;

    // --- Removal ---

    /// Empties the project down to its view, version tag, callbacks and options: models,
    /// trees, sets, working set, tables, schemas and the default model go, the location is
    /// reset.
    void clearProject() override;
    /// The base removal, then the default model, the tables, schemas, working set and proxies
    /// forget the objects; removed elements leave the scene graph.
    void deleteObjects(const QList<model::IObject*>& objects, QSet<model::Element*>& removed,
        QHash<QString, QSet<model::IProperty*>>& taken, basic::IProgress* progress) override;
    /// Every geometric proxy below the project structure that refers to one of the objects
    /// keeps only the object's ID.
    void unbindProxies(const QList<model::IObject*>& objects);

    // --- Working set ---

    GeometricContainer* workingSet() const { return m_workingSet.get(); }
    /// Deletes every member of the working set; emits workingSetChanged.
    void clearWorkingSet();
    /// Deletes the members that stand for one of the objects; emits workingSetChanged even when
    /// none did.
    void removeFromWorkingSet(const QList<model::IObject*>& objects);

    // --- Coordinate transformation schemas ---

    QList<CoordTransformationSchema*> transformationSchemas() const;
    /// The project takes the schema over; null is ignored.
    CoordTransformationSchema* addTransformationSchema(
        std::unique_ptr<CoordTransformationSchema> schema);
    CoordTransformationSchema* currentTransformationSchema() const { return m_currentSchema; }
    /// Not owned by the project (the application project keeps the schema it applied).
    void setCurrentTransformationSchema(CoordTransformationSchema* schema);
    bool transformationSchemasChanged() const { return m_transformationSchemasChanged; }
    void setTransformationSchemasChanged(bool changed) { m_transformationSchemasChanged = changed; }
    /// The current schema and every listed one drop the objects.
    void removeFromTransformationSchemas(const QList<model::IObject*>& objects);
    /// Undoes the current schema (it stays alive) and forgets it; emits
    /// coordsTransformationApplied(nullptr). Nothing without a current schema.
    void resetCoordTransformationSchema();

    // --- Status of elements, through their scene-graph entries ---

    /// The tag of the text: from 0, tag * 101 + each Latin-1 byte as a signed byte.
    void setSceneGraphKey(const QString& versionName);
    std::uint32_t sceneGraphKey() const { return m_sceneGraphKey; }
    /// Adds the project to the scene graph's visibility, selection, lock and wire-mode lists.
    void registerSceneGraphCallbacks();
    /// Locked entries are drawn in the lock colours while on.
    void setColorLocked(bool on);

    /// 0 for a selection set or an element without entry; 1 when selected, else -1.
    int selection(model::Element* element) const override;
    /// 0 for a selection set or an element without entry; 1 when effectively visible, else -1.
    int visibility(model::Element* element) const override;
    int lockState(model::Element* element) const override;
    /// The wire-mode state.
    int flag16State(model::Element* element) const override;
    /// 1 for a selection set and for everything while no view is attached; 0 without entry;
    /// else the sum of 4 (visible), 2 (selected), 16 (wire mode) and 8 (locked).
    quint32 status(model::Element* element) const override;

    /// The elements of the tag's visible entries that are not Fixed, and the root containers
    /// of the visible models.
    void collectVisible(QSet<model::Element*>& out) const override;
    void collectHidden(QSet<model::Element*>& out) const override;
    /// collectLocked, geometric elements only.
    void collectLockedGeometricElements(QSet<GeometricElement*>& out) const;

    /// The scene graph's show or hide all, select or unselect all, lock or unlock of the tag.
    void setAllVisible(bool on) override;
    void setAllSelected(bool on) override;
    void setAllLocked(bool on) override;
    /// The entries only; the elements' own status words stay.
    void setVisible(const QList<model::Element*>& elements, bool on) override;
    void setSelected(const QList<model::Element*>& elements, bool on) override;
    void setLocked(const QList<model::Element*>& elements, bool on) override;
    /// Wire mode is not set for lists here: nothing changes.
    void setFlag16(const QList<model::Element*>& elements, bool on) override;
    void setElementVisible(model::Element* element, bool on) override;
    void setElementSelected(model::Element* element, bool on) override;
    /// The element's own lock bit and its entry; locking an entry also unselects it.
    void setElementLocked(model::Element* element, bool on) override;
    /// Wire mode of the element's entry.
    void setElementFlag16(model::Element* element, bool on) override;

    // --- Wire-mode schemas ---

    /// Sets or clears the wire mode of the objects' entries; with notify, wireModeChanged.
    void setObjectsToWireMode(const QList<model::IObject*>& objects, bool wired, bool notify);
    /// Clears the wire mode of every entry of the project, silently.
    void clearWireMode();
    /// Shows the schema's elements, and only them, in wire mode; with notify, wireModeChanged.
    void applyWireModeSchema(const WireModeSchema* schema, bool notify);
    /// applyWireModeSchema for the schema named exactly so; nothing changes for an unknown name.
    void showWireModeSchema(const QString& name, bool notify);
    /// A new schema of the geometric elements among the objects, named uniquely after the name
    /// ("~(2)" and so on); the name given.
    QString createWireModeSchema(const QString& name, const QList<model::IObject*>& objects);
    void showElement(model::Element* element, bool on) { setElementVisible(element, on); }
    /// setElementLocked(element, true) for every object that is an element.
    void lockElements(const QList<model::IObject*>& objects);

    // --- Painter options and the view ---

    const domainGeometry3DGL::PainterOptions& painterOptions() const { return m_painterOptions; }
    /// The options the scene graph reads (attachPainterOptions).
    const domainGeometry3DGL::PainterOptions* painterOptionsPointer() const
    {
        return &m_painterOptions;
    }
    /// Takes the options over: the render backend, the material-table records of selection,
    /// lock and edges, alignments and normals follow what changed; the trees repaint when
    /// anything did; the scene graph refreshes every entry; optionsChanged is emitted.
    void setPainterOptions(const domainGeometry3DGL::PainterOptions& options);

    /// Attaches the 3D view (not owned): its options, the location data, its fast-paint signal,
    /// the visualisation mode and the scene graph. Null detaches.
    void attachView(xqtgl::xQGLWidget* view);
    xqtgl::xQGLWidget* view() const { return m_view; }
    /// The view's options, read for fast painting (not owned).
    void setViewOptions(xqtgl::xQGLWidgetOptions* options) { m_viewOptions = options; }
    xqtgl::xQGLWidgetOptions* viewOptions() const { return m_viewOptions; }

    // --- Members ---

    MaterialModel& materialModel() const { return *m_materialModel; }
    ColorSchemeModel& colorSchemeModel() const { return *m_colorSchemeModel; }
    WireModeSchemaModel& wireModeSchemaModel() const { return *m_wireModeSchemaModel; }
    CuttingObjectsModel& cuttingObjectsModel() const { return *m_cuttingObjectsModel; }
    ObjectTooltipModel& tooltipModel() const { return *m_tooltipModel; }
    QuickInfoModel& quickInfoModel() const { return *m_quickInfoModel; }
    domainGeometry::LocationData& locationData() const { return *m_locationData; }
    xqtgl::OverlayPainterOptions& overlayPainterOptions() const { return *m_overlayPainterOptions; }
    GeometricContainer* projectStructureRoot() const { return m_projectStructureRoot.get(); }
    SelectionSetsContainer* selectionSetRoot() const { return m_selectionSetRoot.get(); }
    /// The selection-set root.
    model::IContainer* setTreeRoot() const override;

    // --- Selection sets ---

    /// "<project directory>/<project name>.set"; empty without a global project.
    QString setFolder() const override;
    /// A set below the parent (none for null) with the ID (a new UUID when empty) and the name
    /// ("newSelectionSet" when empty), marked changed and registered in the repository.
    SelectionSetsContainer* createSelectionSet(
        model::IContainer* parent, const QString& id, const QString& name) override;
    /// The same for a smart set ("newSmartSet").
    SmartSetContainer* createSmartSet(
        model::IContainer* parent, const QString& id, const QString& name) override;
    model::Element* elementById(const QString& id) const override { return findElement(id); }
    /// The first set of the selection-set tree with the ID; null when none has it.
    SelectionSetsContainer* findSelectionSet(const QString& id) const;
    void addToSelectionSets(model::ISetChooser* chooser, const QList<model::Element*>& elements,
        QSet<model::IContainer*>& sets) override;
    void removeFromSelectionSets(model::ISetChooser* chooser,
        const QList<model::Element*>& elements, QSet<model::IContainer*>& sets) override;
    void createSmartSetFromFilter() override;
    /// Groups the elements into a new set by the values of the keys (see SetGrouping); null when
    /// the user declines.
    SelectionSetsContainer* createSelectionSetsFromProperties(
        const QList<model::Element*>& elements, const QList<model::PropertyTypeKey>& keys,
        int maxItems, double intervalSize, const QString& name, const QSet<QString>& excluded,
        basic::IProgress* progress, model::IContainer* parent);
    /// Copies a container tree into a set (see copyContainerStructure of the set module).
    void copyContainerStructure(model::IContainer* source, model::IContainer* target, bool merge,
        const QSet<model::Element*>& restriction);
    /// The elements of the object tree, or the visible ones, that a grouping takes.
    void collectGroupingElements(
        QSet<model::Element*>& out, const GroupByPropertyListConfig& config);
    void collectVisibleGroupingElements(
        QSet<model::Element*>& out, const GroupByPropertyListConfig& config);
    /// Where the set operations put their questions (not owned; none answers No).
    /// The wire-mode schema list tells refused renames there too.
    void setUserQuestions(basic::IUserQuestions* questions);
    basic::IUserQuestions* userQuestions() const { return m_questions; }

public slots:
    /// The scene graph's pending changes first, then every status signal due.
    void forceUpdate() override;
    void onOptionsWidgetChanged(domainGeometry3DGL::PainterOptions options);
    /// The scene graph paints fast while the view does and fast painting is enabled.
    void onFastPaintChanged(bool active);
    /// Hands the process-wide visualisation mode to the scene graph; the text is not read.
    void onVisualizationModeChanged(const QString& msg);
    void onColorSchemeApplied(const QString& name);

signals:
    /// A coordinate transformation schema was applied; null when the current one was undone.
    void coordsTransformationApplied(domainGeometry3D::CoordTransformationSchema* schema);
    void workingSetChanged();
    /// The wire mode of some entry changed.
    void wireModeChanged();
    void optionsChanged(domainGeometry3DGL::PainterOptions options);

private:
    /// The element's entry number when it is valid; 0 otherwise.
    std::uint32_t validEntry(const model::Element* element) const;
    /// 0 for a selection set or an element without entry; 1 when the entry has the flag (for
    /// Shown: is effectively visible), else -1.
    int entryState(model::Element* element, std::uint32_t flag) const;
    /// Takes every element of the model (its tree and its repository) out of the scene graph.
    void removeModelEntries(Model* model);
    /// Installs the change callback of the model (a transformed root container brings the
    /// scene graph up to date).
    void installModelCallback(Model* model);
    /// The default model leaves the scene graph and the project and is destroyed.
    void dropDefaultModel();
    void applyPainterOptions(const domainGeometry3DGL::PainterOptions& old);
    /// The cutting tool holds on to the elements it cuts: a removal or clear starts it afresh.
    void resetCuttingHandler();

    std::unique_ptr<MaterialModel> m_materialModel;
    std::unique_ptr<ColorSchemeModel> m_colorSchemeModel;
    std::unique_ptr<WireModeSchemaModel> m_wireModeSchemaModel;
    std::vector<std::unique_ptr<CoordTransformationSchema>> m_transformationSchemas;
    std::unique_ptr<CuttingObjectsModel> m_cuttingObjectsModel;
    std::unique_ptr<ObjectTooltipModel> m_tooltipModel;
    std::unique_ptr<QuickInfoModel> m_quickInfoModel;
    std::unique_ptr<domainGeometry::LocationData> m_locationData;
    std::unique_ptr<xqtgl::OverlayPainterOptions> m_overlayPainterOptions;
    domainGeometry3DGL::PainterOptions m_painterOptions;
    std::unique_ptr<Model> m_defaultModel;
    Model* m_postProcessingModel = nullptr;
    std::unique_ptr<GeometricContainer> m_projectStructureRoot;
    std::unique_ptr<ObjectHierarchyModel> m_projectStructureModel;
    std::unique_ptr<SelectionSetsContainer> m_selectionSetRoot;
    std::unique_ptr<ObjectHierarchyModel> m_selectionSetModel;
    std::unique_ptr<GeometricContainer> m_workingSet;
    CoordTransformationSchema* m_currentSchema = nullptr;
    bool m_transformationSchemasChanged = false;
    xqtgl::xQGLWidget* m_view = nullptr;
    xqtgl::xQGLWidgetOptions* m_viewOptions = nullptr;
    std::uint32_t m_sceneGraphKey = 0;
    basic::IUserQuestions* m_questions = nullptr;
    Model* m_importModel = nullptr;
};

} // namespace domainGeometry3D

Q_DECLARE_METATYPE(domainGeometry3DGL::PainterOptions)
