#pragma once

#include "basic/IProgressDelegate.h"
#include "basic/TableModel.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace model {

class Element;
class IProject;
class LinkRule;

/// The link rules of one domain project (the owning project) with the elements they are
/// assigned to, and the project on the other side of the rules (the linked project, in practice
/// the building-model project). It shows the rules as the eight-column table of the rule
/// editor: active check box, name, then the linked side's property and data type, "=", and the
/// own side's property and data type.
class LinkRuleModel : public basic::TableModel, public basic::IProgressDelegate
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

    QHash<const Element*, LinkRule*> m_assignments;
    std::vector<std::unique_ptr<LinkRule>> m_rules;
    IProject* m_linkedProject = nullptr;
    IProject* m_owningProject;
    mutable std::unique_ptr<QStringList> m_headerCache;
};

} // namespace model
