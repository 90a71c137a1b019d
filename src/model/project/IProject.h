// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/IObject.h"
#include "model/objects/IObservable.h"
#include "model/objects/IPropertyConsumer.h"
#include "model/objects/IPropertyProvider.h"
#include "model/project/FilterModel.h"
#include "model/repository/MetaData.h"
#include "model/repository/Repository.h"
#include "model/values/PropertyTypeModel.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QScriptEngine;

namespace basic {
class ErrorCode;
class IProgress;
} // namespace basic

namespace model {

struct CommonPropertiesOptions;
class ComputedPropertyValues;
class Element;
class IContainer;
class IContainerObject;
class IGlobalProject;
class IModel;
class IObjectHierarchy;
class IProjectObserver;
class ISetChooser;
class LinkRuleModel;
class ObjectToObjectSet;
class ProjectFormulas;
class ProjectModels;
class PropertyTableHtml;
class RepositoryDelegate;
class StatusChangeTicks;

/// Capability bits of a domain project.
enum eProjectFlag {
    /// The project's elements can be kept in the relational store.
    DatabaseStorage = 1
};

// Names of the property types that every project computes from its link set.
inline const QString countObjectsPropertyName = QStringLiteral("vqCountObjects");
inline const QString countLinkedObjectsPropertyName = QStringLiteral("vqCountLinkedObjects");
inline const QString linkCreatorsPropertyName = QStringLiteral("vqSetCreatedBy");
inline const QString linkEditorsPropertyName = QStringLiteral("vqSetUpdatedBy");

/// The words that name a domain and its items in messages; each domain project sets its own.
struct DomainTexts
{
    QString id = QStringLiteral("generic");
    QString domainName = QStringLiteral("generic Domain");
    QString itemName = QStringLiteral("generic Item");
    /// The plural, as in "Processing 12 tasks ...".
    QString itemsName = QStringLiteral("generic Items");
    /// The plural after a preposition, as in "12 Objects linked to tasks.".
    QString itemsNameDative = QStringLiteral("generic Items");
};

/// The base of every domain project (geometry, activities, building structure, work scopes and
/// the others). A domain project holds the models of its domain and shows their root containers
/// in one object tree; keeps project-level elements and values in its own repository; links its
/// objects to objects of other domains through its link set; and provides and consumes property
/// values. Changes of element status (visible, selected, locked) only mark the project; the
/// application's timer calls updateTick, which signals each kind of change at most once per tick
/// (StatusChangeTicks). As a provider the project answers, in this order, the values it computes
/// from its links, its own repository, then its consumed providers (its models and link rules),
/// and inheritable values of the object's ancestors; it passes the notices of its providers on
/// once per update number. Observers hear of added and removed models, or of the sets of them
/// when the project's notices were held (startUpdate/finishUpdate; ProjectModels). Formulas and
/// property tables have collaborators of their own too; the project forwards to them.
class IProject : public QObject,
                 public IObject,
                 public IPropertyProvider,
                 public IPropertyConsumer,
                 public IObservable
{
    Q_OBJECT

public:
    /// A project of the domain bit, owning the link set (which may be null). The global project
    /// is not owned and may be null.
    IProject(int domainType, IGlobalProject* globalProject, ObjectToObjectSet* linkSet,
        QObject* parent = nullptr);
    /// Deletes the link set; the models are not deleted.
    ~IProject() override;

    // As an object.

    const QString& id() const override { return m_id; }
    const QString& name() const override { return m_name; }
    void setName(const QString& name) override { m_name = name; }
    /// The project's domain bit, both as object and as property provider.
    int domainType() const override { return m_domainType; }

    // As a property provider.

    /// One reference more, for the project and every provider it consumes.
    void addRef() override;
    /// One reference less, for the project (dropping its cached data at 0) and every provider
    /// it consumes.
    void release() override;
    int priority() const override { return PriorityProject; }
    /// The object's value: for objects of the project's domain first the link counts and link
    /// creators or editors (in value objects of that object and property, see
    /// ComputedPropertyValues; none when their type is not registered), then the project
    /// repository, then the consumed providers (for objects of other domains only those consumed
    /// as active), then, for an inheritable type and with inherit, the nearest ancestor's value
    /// below the tree's root, with *inherited set. A lookup registers no type.
    IProperty* property(IContainerObject* object, const QString& name, int dataType, bool inherit,
        bool* inherited) override;
    /// 0 for an unknown element, -1 for the read-only link counts; otherwise the value is
    /// stored in the project repository when it holds the type, else by the first provider
    /// that takes it, else in the project repository. An empty text removes the value, from
    /// the models too when nobody else held it.
    int setPropertyValue(
        const QString& objectId, const QString& name, int dataType, const QVariant& value) override;
    /// The computed types and the repository's when the mask has the project's domain, then
    /// the consumed providers' for the mask.
    void collectPropertyTypes(int domainMask, QHash<QString, PropertyTypeKey>& out) override;
    int supportedDomains() const override { return m_domainType; }
    /// 0 when the mask does not reach the project's domain, -1 for the computed types that
    /// cannot go; otherwise the project repository removes the type, or else the consumed
    /// providers (every model, or the first other provider that removes it). 1 when some
    /// values or the type went.
    qint8 removePropertyType(
        const PropertyTypeKey& key, int domainMask, int* removedCount) override;
    /// Registers the project's property types for its domain: the four it computes and the two
    /// that its link rules store.
    void registerPropertyTypes() override;
    /// Lets each consumed provider drop what nobody else holds.
    void releaseData() override;
    /// The link count type, the consumed providers' filtered types and the repository's types,
    /// for the domains of the mask that are the project's.
    void collectPropertyTypesFiltered(
        const QString& filter, int domainMask, QHash<QString, PropertyTypeKey>& out) override;

    /// Stores a value for an element of the project in the project repository: an empty text
    /// deletes a stored value; a type the repository does not hold yet is taken on only with
    /// create. True when something was stored or deleted.
    bool setRepositoryValue(const QString& objectId, const QString& name, int dataType,
        const QVariant& value, bool create);
    /// Drops the values the project keeps for the objects: those in its repository and those it
    /// computed.
    void removeObjectValues(const QList<IObject*>& objects);
    /// Announces changed property types with a new update number, which the project then
    /// ignores when it comes back through another provider.
    void announcePropertyTypesChanged();

    // As a property consumer: notices are passed on once per update number.

    void onPropertyTypesChanged(int updateNumber, const QString& providerName) override;
    void onPropertyValuesChanged(
        int updateNumber, const QList<IObject*>& objects, const QString& providerName) override;

    // Capabilities.

    virtual unsigned flags() const { return m_flags; }
    /// True when every bit is set.
    bool hasFlags(unsigned bits) const { return (flags() & bits) == bits; }
    /// ORs the bits in; returns the new word.
    unsigned addFlags(unsigned bits) { return m_flags |= bits; }

    // The object tree.

    /// The project's object tree model; its root container holds the models' root containers
    /// and the references the project places there.
    virtual IObjectHierarchy* objectHierarchy() const = 0;
    /// An optional second tree model; null in most projects.
    virtual IObjectHierarchy* secondObjectHierarchy() const = 0;

    // Selection sets (a domain with sets overrides these; the others ignore them).

    /// Adds references to the elements to the sets the chooser picks (none already referenced).
    virtual void addToSelectionSets(
        ISetChooser* chooser, const QList<Element*>& elements, QSet<IContainer*>& sets)
    {
        Q_UNUSED(chooser) Q_UNUSED(elements) Q_UNUSED(sets)
    }
    /// Removes the references to the elements from the sets the chooser picks.
    virtual void removeFromSelectionSets(
        ISetChooser* chooser, const QList<Element*>& elements, QSet<IContainer*>& sets)
    {
        Q_UNUSED(chooser) Q_UNUSED(elements) Q_UNUSED(sets)
    }
    /// Makes a smart set from the current filter list.
    virtual void createSmartSetFromFilter() { }

    /// The root container of objectHierarchy, or null.
    IContainer* hierarchyRoot() const;
    /// startReset on both tree models.
    void startHierarchyReset();
    /// finishReset on both tree models, the second one first.
    void finishHierarchyReset();
    /// A container of the project's own kind for the object; null in projects without
    /// containers of their own.
    virtual IContainer* createContainer(IObject* object, const QString& name) = 0;
    /// Whether the object may take part in the project (and in its links); true here.
    virtual bool acceptsObject(IObject* object) const;
    /// The same question under the name the linking code uses.
    bool isLinkable(IObject* object) const { return acceptsObject(object); }

    // Elements.

    /// The element of that ID: the project repository's first, then the models' in list order;
    /// *model (when given) receives the model that holds it, null for the project repository.
    virtual Element* findElement(const QString& id, IModel** model = nullptr) const;
    /// Every element below the root of the object tree, at any depth.
    virtual void collectElements(QSet<Element*>& out) const;
    virtual void collectElementList(QList<Element*>& out) const;
    void collectAllElements(QSet<Element*>& out) const { collectElements(out); }

    // Status: collecting and testing. A new element is visible, not selected, not locked.

    virtual void collectVisible(QSet<Element*>& out) const;
    virtual void collectHidden(QSet<Element*>& out) const;
    virtual void collectSelected(QSet<Element*>& out) const;
    virtual void collectLocked(QSet<Element*>& out) const;
    virtual void collectFlag16(QSet<Element*>& out) const;
    virtual bool containsVisible() const;
    virtual bool containsSelected() const;
    virtual bool containsLocked() const;
    virtual bool containsFlag16() const;
    /// The visible elements of the tree in tree order.
    virtual void collectVisibleList(QList<Element*>& out) const;
    /// The visible objects below a container (references stand for their targets), in tree
    /// order.
    virtual void collectVisibleIn(IContainer* container, QList<Element*>& out) const;
    virtual void collectSelectedIn(IContainer* container, QList<Element*>& out) const;
    /// 1 when the element is selected, else -1.
    virtual int selection(Element* element) const;
    /// 1 when the element is visible, else -1.
    virtual int visibility(Element* element) const;
    /// 1 when the element is locked, else -1.
    virtual int lockState(Element* element) const;
    /// 1 when the element's fourth display flag is set, else -1.
    virtual int flag16State(Element* element) const;
    int visibilityState(Element* element) const { return visibility(element); }
    /// The element's whole status word.
    virtual quint32 status(Element* element) const;

    // Status: setting. Nothing is signalled at once; see updateTick.

    virtual void setAllVisible(bool on);
    virtual void setAllSelected(bool on);
    virtual void setAllLocked(bool on);
    virtual void setAllFlag16(bool on);
    virtual void setVisible(const QList<Element*>& elements, bool on);
    virtual void setSelected(const QList<Element*>& elements, bool on);
    virtual void setLocked(const QList<Element*>& elements, bool on);
    virtual void setFlag16(const QList<Element*>& elements, bool on);
    virtual void setElementVisible(Element* element, bool on);
    virtual void setElementSelected(Element* element, bool on);
    virtual void setElementLocked(Element* element, bool on);
    /// Sets the flag only; no change is signalled for it.
    virtual void setElementFlag16(Element* element, bool on);

    // Models.

    /// Adds the model to the project and its tree and consumes its values; observers hear of
    /// it at once or, while notices are held, with the set of added models.
    virtual void addModel(IModel* model);
    /// Takes the model, its tree references, links and project values out of the project. A
    /// model added and removed while notices are held is never announced.
    virtual void removeModel(IModel* model);
    QList<IModel*> models() const;
    /// The first model of that ID, or null.
    IModel* modelById(const QString& id) const;
    QList<IModel*> modelsByName(const QString& name) const;
    QStringList modelIds() const;
    /// When the member is a container: the first model whose root container it is.
    bool findModelByRoot(IContainerObject* member, IModel** model) const;
    /// Exchanges two models; nothing for positions outside the list.
    void swapModels(int i, int j);
    /// Gives the model a new root container and shows that in the tree; returns what the model
    /// then reports as its root.
    IContainer* setModelRootContainer(IModel* model, IContainer* root);

    // Removal.

    /// Empties the project: filter, links, repository, link rules and models (through the global
    /// project) and the saved column configurations of both trees; the ID, name, texts and flags
    /// stay. Observers hear onProjectCleared.
    virtual void clearProject();
    /// Deletes the references (tree members that are not elements) to the objects from both
    /// tree models; returns how many.
    int removeObjectsFromHierarchy(const QList<IObject*>& objects);
    /// Takes the objects out of the project: their references, links, rule assignments and
    /// values in the project repository and the models. The caller owns the elements and values it
    /// gets back.
    virtual void deleteObjects(const QList<IObject*>& objects, QSet<Element*>& removed,
        QHash<QString, QSet<IProperty*>>& taken, basic::IProgress* progress);
    /// Deletes every value of the listed types (key texts), and the types, from the models'
    /// repositories and the project repository. Models that lost values are appended to
    /// changedModels; returns the number of model values deleted.
    virtual int removePropertyTypes(const QSet<QString>& keyTexts, QList<IModel*>& changedModels);

    // Observers.

    /// Adds an observer unless it is registered; observers are not owned.
    void addObserver(IProjectObserver* observer);
    void removeObserver(IProjectObserver* observer);
    QList<IProjectObserver*> observers() const;

    // As an observable: held notices of added and removed models.

    /// Nothing to forget: held notices of models are delivered by notifyObservers.
    void resetChanges() override { }
    /// Delivers the models added and removed while notices were held, then announces changed
    /// property types.
    void notifyObservers() override;

    // Members.

    IGlobalProject* globalProject() const { return m_globalProject; }
    ObjectToObjectSet* linkSet() const { return m_linkSet.get(); }
    FilterModel& filterModel() { return m_filterModel; }
    /// The project's link rules; owned by the project as its Qt child.
    LinkRuleModel* linkRuleModel() const { return m_linkRuleModel; }
    PropertyTypeModel& propertyTypeModel() { return m_propertyTypeModel; }
    Repository& repository() { return m_repository; }
    const Repository& repository() const { return m_repository; }
    ProjectMetaData& projectMetaData() { return m_metaData; }
    const DomainTexts& domainTexts() const { return m_domainTexts; }
    /// The project's script engine for formulas: made on first use, kept for the project's life.
    QScriptEngine* scriptEngine();

    // Formulas: aggregates over the tree and script formulas (see ProjectFormulas).

    /// Appends "" and the aggregate formula names, in the order menus show them.
    virtual void formulaNames(QStringList& list) const;
    /// The colour in which a formula text is shown.
    virtual QColor formulaColor(const QString& text) const;
    virtual bool isAggregateFormula(const QString& text) const;
    /// The sum of the property over the visible elements below the container (cached).
    virtual double sumOf(IContainer* container, const QString& name, int dataType, bool inherited);
    /// The object's value of the property; formulas as their text or, with evaluate, their
    /// result; with format, numbers as display text. visited holds the properties being
    /// evaluated on the current path.
    virtual QVariant evaluatedValue(IObject* object, const PropertyTypeKey& key, bool evaluate,
        bool inherited, bool* fromParent, bool format, QSet<QString>& visited);
    /// The object's value of the property as filters and rules read it: a value whose text is
    /// one of the excluded formula texts counts as none (invalid), other formulas give their
    /// result with evaluate; with asText numbers come as display text. *found (when given) tells
    /// whether the object has a value at all.
    QVariant evaluatedPropertyValue(IObject* object, const PropertyTypeKey& key, bool evaluate,
        bool inherited, bool* found, bool asText, const QSet<QString>& excludedFormulas);
    /// The distinct values of the property over the objects, at most maxCount when above 0.
    virtual QList<QVariant> distinctValues(const QList<IObject*>& objects,
        const PropertyTypeKey& key, bool evaluate, bool inherited, bool format, int maxCount,
        bool* truncated, basic::IProgress* progress, bool includeNull);
    /// Replaces the placeholders of a script formula by the object's values as script literals.
    virtual QString expandPlaceholders(basic::ErrorCode& code, const QString& text, IObject* object,
        const PropertyTypeKey& ownKey, QSet<QString>& visited);
    /// Replaces, in a formula, the placeholders that name properties of a linked object by that
    /// object's values, as script literals (ProjectFormulas::scriptStringLiteral for texts).
    /// Each domain project knows its own; the text comes back unchanged here.
    virtual QString expandLinkedPlaceholders(const QString& text, IObject* linked);
    /// Appends the property placeholders ("[[name##xs:type...]]") that the domain offers for
    /// templates; none here.
    virtual void placeholderNames(QStringList& names);
    /// Creates one object of the domain below the parent from a short XML text and returns it;
    /// the domain sets the code (1 when created). Here: code 0, "Not implemented", null.
    virtual Element* addObjectFromXml(
        basic::ErrorCode& code, const QString& id, Element* parent, const QString& xml);
    /// A formula text evaluated for an object (and a linked object), as the script API asks:
    /// a double, or an error text.
    QVariant evaluateFormula(const QString& formula, IObject* object, IObject* linked = nullptr);
    /// The evaluation behind the formula operations, with its caches.
    ProjectFormulas& formulas();

    // Property tables and common values of selections.

    /// The properties of the elements as an HTML table (see PropertyTableHtml).
    virtual QString propertiesHtml(const QList<Element*>& elements, int maxElements,
        bool useDisplayNames, const QString& filter, bool clearCache, bool equalColumn,
        bool onlyActiveTypes);
    /// Forgets what the last property table was made from.
    void clearPropertyTableCache();
    /// Adds, per key, the value common to the objects or the summary of their differing values
    /// (see CommonValuesCollector).
    void collectCommonValues(const QList<IObject*>& objects, QHash<QString, QVariant>& common,
        QHash<QString, QString>& differing, const QList<PropertyTypeKey>& keys,
        const CommonPropertiesOptions& options);
    /// collectCommonValues for the project's property types of its domain.
    void collectCommonProperties(const QList<IObject*>& objects, QHash<QString, QVariant>& common,
        QHash<QString, QString>& differing, const CommonPropertiesOptions& options);

    /// Lets provider caches that nobody holds go (a reference taken and given back).
    virtual void refreshProviders();
    /// Called before selectionChangeFinished is emitted; nothing here.
    virtual void onSelectionChanged() { }
    /// Fills the domain texts with the project's own words.
    virtual void setDomainTexts() = 0;

public slots:
    /// Clears the filter, which makes every element visible; nothing while a filter change
    /// runs.
    void showAll();
    void hideAll();
    /// Tells the consumers that values depending on links may have changed.
    void onLinksChanged();
    /// Repaints the tree views, which show rule assignments.
    void onLinkRuleChanged();
    /// updateTick without waiting for the timer; projects that keep the status elsewhere bring
    /// it up to date first.
    virtual void forceUpdate();
    /// Emits one signal per kind of status change made since the last tick: selection first
    /// (after onSelectionChanged), then visibility (after refreshProviders), then lock.
    void updateTick(double dt);

signals:
    void visibilityChangeFinished();
    void selectionChangeFinished();
    void lockChangeFinished();

protected:
    DomainTexts& mutableDomainTexts() { return m_domainTexts; }
    /// For projects that keep the status of their elements elsewhere (the geometry project's
    /// scene graph): a change made there is signalled at the next tick like one made through
    /// the setters. A visibility change also forgets the aggregates over visible elements.
    void markVisibilityChanged();
    void markSelectionChanged();
    void markLockChanged();

private:
    void collectByStatus(QSet<Element*>& out, quint32 mask, bool wanted) const;
    bool containsStatus(quint32 mask) const;
    /// What is left to do after a type was removed from some repository.
    void afterPropertyTypeRemoved(const PropertyTypeKey& key);
    /// Forgets cached aggregates and property tables after values, visibility or the tree
    /// changed.
    void clearComputedValues();

    std::unique_ptr<ObjectToObjectSet> m_linkSet;
    DomainTexts m_domainTexts;
    std::unique_ptr<StatusChangeTicks> m_statusTicks;
    std::unique_ptr<ProjectModels> m_models;
    QString m_id;
    QString m_name;
    int m_domainType;
    IGlobalProject* m_globalProject;
    FilterModel m_filterModel;
    PropertyTypeModel m_propertyTypeModel;
    LinkRuleModel* m_linkRuleModel;
    Repository m_repository;
    std::unique_ptr<RepositoryDelegate> m_repositoryDelegate;
    std::unique_ptr<QScriptEngine> m_scriptEngine;
    ProjectMetaData m_metaData;
    unsigned m_flags = 0;
    std::unique_ptr<ComputedPropertyValues> m_computedValues;
    std::unique_ptr<ProjectFormulas> m_formulas;
    std::unique_ptr<PropertyTableHtml> m_propertyTable;
};

} // namespace model
