// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/IPropertyConsumer.h"
#include "model/objects/IPropertyProvider.h"

#include "basic/IProgressDelegate.h"
#include "basic/TableModel.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <map>
#include <memory>
#include <vector>

namespace model {

class Element;
class IProject;
class IProperty;
class LinkRule;

/// The link rules of one domain project (the owning project) with the elements they are
/// assigned to, and the project on the other side of the rules (the linked project, in practice
/// the building-model project). It shows the rules as the eight-column table of the rule
/// editor: active check box, name, then the linked side's property and data type, "=", and the
/// own side's property and data type.
///
/// It links by value: for every active rule assigned to some element, each left object the rule
/// governs is linked to every right object whose link value equals its own. The links go into
/// the owning project's link set under the model's provider name, so they are removed and made
/// again as a whole without touching the links of users, scripts or imports.
///
/// As a property provider it offers "vqLinkRule" (the governing rule's name) and
/// "vqLinkRuleValue" (the left link value) for the owning domain, and one "<domain>:<rule
/// name>-LinkValue" per rule for the objects of the linked domain. Setting "vqLinkRule" assigns
/// the rule of that name, an empty text removes the assignment.
class LinkRuleModel : public basic::TableModel,
                      public IPropertyProvider,
                      public IPropertyConsumer,
                      public basic::IProgressDelegate
{
    Q_OBJECT

public:
    enum Column {
        ColumnActive = 0,
        ColumnName = 1,
        ColumnGap = 2,
        ColumnRightName = 3,
        ColumnRightType = 4,
        ColumnEquals = 5,
        ColumnLeftName = 6,
        ColumnLeftType = 7
    };

    /// The model of the owning project (not owned), without rules and without linked project.
    explicit LinkRuleModel(IProject* owningProject, QObject* parent = nullptr);
    /// Deletes the rules.
    ~LinkRuleModel() override;

    IProject* owningProject() const { return m_owningProject; }
    IProject* linkedProject() const { return m_linkedProject; }
    /// Sets the other side of the rules; the headers are built again.
    void setLinkedProject(IProject* project);

    // Rules.

    /// Takes the rule, makes its name unique, appends it and announces new property types (the
    /// rule names are part of property type names). Returns the rule; null for a null rule.
    LinkRule* addRule(std::unique_ptr<LinkRule> rule);
    /// The name itself when no rule has it, else the name with "~(2)", "~(3)" ... added.
    QString uniqueRuleName(const QString& name) const;
    /// The first rule in table order whose ID, or name, equals the text exactly; null when none.
    LinkRule* ruleById(const QString& id) const;
    LinkRule* ruleByName(const QString& name) const;
    /// The rule of a row, null outside the table.
    LinkRule* ruleAt(int row) const;
    /// The rules in table order.
    QList<LinkRule*> rules() const;
    /// Deletes every rule and every assignment; no signal.
    void clear();

    // Assignments of rules to elements.

    /// Assigns the rule to the element, replacing an earlier one; nothing when either is null.
    void setRuleOfElement(Element* element, LinkRule* rule, bool emitSignal);
    /// Drops the element's assignment (if any) and always emits linkruleRemovedFromElement().
    void removeRuleOfElement(Element* element);
    /// Drops the assignments of elements that are being deleted, without a signal.
    void removeRulesOfElements(const QList<Element*>& elements);
    /// The element's own rule; with searchParents, else the named rule of the nearest ancestor
    /// element that has one, and *inherited (when given) tells which.
    LinkRule* ruleOfElement(const Element* element, bool searchParents, bool* inherited) const;
    /// The rules assigned to at least one element.
    QSet<LinkRule*> usedRules() const;
    /// Every assignment, by element.
    const QHash<const Element*, LinkRule*>& assignments() const { return m_assignments; }
    /// Adds the rules under "LinkRules" (variant-map forms of rules) and the assignments under
    /// "Mapping" ("ElemID" and "RuleID" of elements of the owning project); true when anything
    /// was taken.
    virtual bool readFromVariantMap(const QVariantMap& map);

    // Rule-based linking.

    /// The link value of a left object under the rule that governs it (its own or inherited,
    /// as *inherited tells); empty when it has none.
    QString linkValueLeft(Element* object, bool* inherited);
    /// The link value of a right object under the rule; empty when it has none.
    QString linkValueRight(Element* object, const LinkRule& rule);
    /// Links every left object governed by the rule to the right objects of equal link value;
    /// count grows by the number of links made.
    void createLinksForRule(const QSet<Element*>& leftObjects, const QSet<Element*>& rightObjects,
        const LinkRule& rule, int& count);
    /// Makes all rule-based links again: removes the model's links (of the visible left objects
    /// only, when asked) and links by every active rule that is assigned to some element. Does
    /// nothing without a linked project.
    void updateRuleBasedLinks(bool visibleOnly);
    /// Removes every link the rules made.
    void removeRuleBasedLinks();

    /// The name of a rule's link-value property: "<owning domain>:<rule name>-LinkValue".
    QString linkValuePropertyName(const LinkRule& rule) const;

    // As a property provider.

    void refresh() override { }
    /// "LinkRules (<owning domain>-<linked domain>)"; also the creator of rule-based links.
    QString providerName() const override;
    int priority() const override { return PriorityLinkRules; }
    /// A value owned by this model that stays valid until the model is cleared or the element's
    /// rule assignments are dropped; asking again for the same object and property updates the
    /// same value object.
    IProperty* property(IContainerObject* object, const QString& name, int dataType, bool inherit,
        bool* inherited) override;
    /// Assigns ("vqLinkRule" with a rule name) or removes (an empty text) an element's rule: 1
    /// done, -1 refused, 0 not this provider's property.
    int setPropertyValue(
        const QString& objectId, const QString& name, int dataType, const QVariant& value) override;
    void collectPropertyTypes(int domainMask, QHash<QString, PropertyTypeKey>& out) override;
    /// The owning and the linked project's domains.
    int domainType() const override;
    int supportedDomains() const override { return domainType(); }
    /// The rule properties cannot be removed (-1); any other type is not held here (0).
    qint8 removePropertyType(
        const PropertyTypeKey& key, int domainMask, int* removedCount) override;
    void registerPropertyTypes() override { }
    void releaseData() override { }
    /// collectPropertyTypes for the domains of the mask that the model serves.
    void collectPropertyTypesFiltered(
        const QString& filter, int domainMask, QHash<QString, PropertyTypeKey>& out) override;

    // As a property consumer: notices are passed on once per update number.

    void onPropertyTypesChanged(int updateNumber, const QString& providerName) override;
    void onPropertyValuesChanged(
        int updateNumber, const QList<IObject*>& objects, const QString& providerName) override;

    // The table.

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    /// The cell's data plus, in the user role, the drag text "<key-lr>ID</key-lr>" with the
    /// owning project's domain key, which object trees read when a rule is dropped on them.
    QMap<int, QVariant> itemData(const QModelIndex& index) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// A stable sort by the column's key; columns 2, 5 and beyond 7 do nothing.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    QStringList headerLabels() const override;
    void swapRows(int first, int second) override;
    int itemCount() const override { return int(m_rules.size()); }
    /// Rules are not found by the text search.
    QString rowSearchText(int row) const override;

signals:
    void linkruleSetToElement();
    void linkruleRemovedFromElement();
    /// Emitted at the end of every rule-based link update.
    void linkruleUpdated();

private:
    /// The word naming a project's domain in the headers.
    static QString domainWord(const IProject* project);
    bool setSideName(LinkRule& rule, bool right, const QString& name);
    bool setSideType(LinkRule& rule, bool right, const QString& typeText);
    /// Announce changed property types (rule names) or values (rule properties).
    void announceTypesChanged();
    void announceValuesChanged();
    /// The link value of an object of project P under a property name and key.
    QString linkValue(IProject* project, Element* object, const PropertyTypeKey& key);
    /// The value object kept for the object and property, holding the text.
    IProperty* keptValue(
        const IContainerObject* object, const QString& name, const QString& text, bool colored);
    /// Drops the values kept for the objects.
    void dropKeptValues(const QList<Element*>& objects);

    using ValueKey = QPair<const void*, QString>;

    QHash<const Element*, LinkRule*> m_assignments;
    std::vector<std::unique_ptr<LinkRule>> m_rules;
    IProject* m_linkedProject = nullptr;
    IProject* m_owningProject;
    mutable std::unique_ptr<QStringList> m_headerCache;
    /// The values handed out, by object and property name; callers may keep them.
    std::map<ValueKey, std::unique_ptr<IProperty>> m_values;
    /// The values being computed, to stop a property that asks for itself.
    QSet<ValueKey> m_evaluating;
};

} // namespace model
