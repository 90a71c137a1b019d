#include "model/LinkRuleModel.h"

#include "model/Element.h"
#include "model/IContainer.h"
#include "model/IProject.h"
#include "model/LinkRule.h"
#include "model/dataTypes.h"
#include "model/domains.h"

#include "basic/strings.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include <algorithm>
#include <functional>

namespace model {

namespace {

const QChar nameSeparator(QLatin1Char('~'));
const int centred = Qt::AlignHCenter | Qt::AlignVCenter;
const QColor inactiveNameColor(200, 200, 200, 255);

using RuleLess = std::function<bool(const LinkRule*, const LinkRule*)>;

/// The ascending order of a column; an empty function for columns that do not sort.
RuleLess ascendingOrderOf(int column)
{
    switch (column) {
    case LinkRuleModel::ColumnActive:
        return [](const LinkRule* a, const LinkRule* b) { return !a->isActive() && b->isActive(); };
    case LinkRuleModel::ColumnName:
        return [](const LinkRule* a, const LinkRule* b) {
            return a->name().toLower() < b->name().toLower();
        };
    case LinkRuleModel::ColumnRightName:
        return [](const LinkRule* a, const LinkRule* b) {
            return a->propertyRight().name() < b->propertyRight().name();
        };
    case LinkRuleModel::ColumnRightType:
        return [](const LinkRule* a, const LinkRule* b) {
            return dataTypeToString(a->propertyRight().dataType())
                < dataTypeToString(b->propertyRight().dataType());
        };
    case LinkRuleModel::ColumnLeftName:
        return [](const LinkRule* a, const LinkRule* b) {
            return a->propertyLeft().name() < b->propertyLeft().name();
        };
    case LinkRuleModel::ColumnLeftType:
        return [](const LinkRule* a, const LinkRule* b) {
            return dataTypeToString(a->propertyLeft().dataType())
                < dataTypeToString(b->propertyLeft().dataType());
        };
    default:
        return RuleLess();
    }
}

/// The data of the property name and data type cells of one side.
QVariant sideData(const PropertyTypeKey& key, bool typeColumn, int role)
{
    const bool pattern = LinkRule::isPattern(key.name());
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (!typeColumn)
            return key.name();
        return pattern ? QString() : dataTypeToString(key.dataType());
    }
    if (role == Qt::ForegroundRole && !typeColumn)
        return QColor(pattern ? Qt::blue : Qt::black);
    return QVariant();
}

} // namespace

LinkRuleModel::LinkRuleModel(IProject* owningProject, QObject* parent)
    : basic::TableModel(parent)
    , m_owningProject(owningProject)
{ }

LinkRuleModel::~LinkRuleModel() = default;

void LinkRuleModel::setLinkedProject(IProject* project)
{
    m_linkedProject = project;
    m_headerCache.reset();
}

LinkRule* LinkRuleModel::addRule(std::unique_ptr<LinkRule> rule)
{
    if (!rule)
        return nullptr;
    rule->setName(uniqueRuleName(rule->name()));
    LinkRule* added = rule.get();
    m_rules.push_back(std::move(rule));
    resetModel();
    return added;
}

QString LinkRuleModel::uniqueRuleName(const QString& name) const
{
    QSet<QString> names;
    for (const auto& rule : m_rules)
        names.insert(rule->name());
    return basic::uniqueName(name, names, nameSeparator);
}

LinkRule* LinkRuleModel::ruleById(const QString& id) const
{
    for (const auto& rule : m_rules) {
        if (rule->id() == id)
            return rule.get();
    }
    return nullptr;
}

LinkRule* LinkRuleModel::ruleByName(const QString& name) const
{
    for (const auto& rule : m_rules) {
        if (rule->name() == name)
            return rule.get();
    }
    return nullptr;
}

LinkRule* LinkRuleModel::ruleAt(int row) const
{
    return row >= 0 && row < int(m_rules.size()) ? m_rules[size_t(row)].get() : nullptr;
}

QList<LinkRule*> LinkRuleModel::rules() const
{
    QList<LinkRule*> result;
    for (const auto& rule : m_rules)
        result.append(rule.get());
    return result;
}

void LinkRuleModel::clear()
{
    m_assignments.clear();
    m_rules.clear();
    resetModel();
}

void LinkRuleModel::setRuleOfElement(Element* element, LinkRule* rule, bool emitSignal)
{
    if (!element || !rule)
        return;
    m_assignments.insert(element, rule);
    if (emitSignal)
        emit linkruleSetToElement();
}

void LinkRuleModel::removeRuleOfElement(Element* element)
{
    m_assignments.remove(element);
    emit linkruleRemovedFromElement();
}

void LinkRuleModel::removeRulesOfElements(const QList<Element*>& elements)
{
    for (const Element* element : elements)
        m_assignments.remove(element);
    resetModel();
}

LinkRule* LinkRuleModel::ruleOfElement(
    const Element* element, bool searchParents, bool* inherited) const
{
    if (inherited)
        *inherited = false;
    if (!element)
        return nullptr;
    if (LinkRule* own = m_assignments.value(element, nullptr))
        return own;
    if (!searchParents)
        return nullptr;
    for (IContainer* parent = element->parent(); parent; parent = parent->parent()) {
        const auto* ancestor = dynamic_cast<const Element*>(parent);
        if (!ancestor)
            continue;
        LinkRule* rule = m_assignments.value(ancestor, nullptr);
        if (rule && !rule->name().isEmpty()) {
            if (inherited)
                *inherited = true;
            return rule;
        }
    }
    return nullptr;
}

QSet<LinkRule*> LinkRuleModel::usedRules() const
{
    QSet<LinkRule*> used;
    for (LinkRule* rule : m_assignments)
        used.insert(rule);
    return used;
}

QVariant LinkRuleModel::data(const QModelIndex& index, int role) const
{
    const LinkRule* rule = index.isValid() ? ruleAt(index.row()) : nullptr;
    if (!rule)
        return QVariant();
    const bool text = role == Qt::DisplayRole || role == Qt::EditRole;
    switch (index.column()) {
    case ColumnActive:
        if (role == Qt::TextAlignmentRole)
            return centred;
        if (role == Qt::CheckStateRole)
            return rule->isActive() ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case ColumnName:
        if (text)
            return rule->name();
        if (role == Qt::FontRole) {
            QFont font;
            font.setBold(true);
            return font;
        }
        if (role == Qt::ForegroundRole && !rule->isActive())
            return inactiveNameColor;
        return QVariant();
    case ColumnGap:
        return role == Qt::BackgroundRole ? QVariant(QColor(Qt::black)) : QVariant();
    case ColumnRightName:
    case ColumnRightType:
        return sideData(rule->propertyRight(), index.column() == ColumnRightType, role);
    case ColumnEquals:
        if (text)
            return QStringLiteral("=");
        if (role == Qt::TextAlignmentRole)
            return centred;
        if (role == Qt::BackgroundRole)
            return QColor(Qt::black);
        if (role == Qt::ForegroundRole)
            return QColor(Qt::white);
        return QVariant();
    case ColumnLeftName:
    case ColumnLeftType:
        return sideData(rule->propertyLeft(), index.column() == ColumnLeftType, role);
    default:
        return QVariant();
    }
}

bool LinkRuleModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    LinkRule* rule = index.isValid() ? ruleAt(index.row()) : nullptr;
    if (!rule)
        return false;
    if (role == Qt::CheckStateRole) {
        const bool active = value.toBool();
        if (index.column() != ColumnActive || active == rule->isActive())
            return false;
        rule->setActive(active);
        emit dataChanged(index, this->index(index.row(), ColumnLeftType));
        return true;
    }
    if (role != Qt::EditRole)
        return false;

    const QString text = value.toString();
    switch (index.column()) {
    case ColumnName:
        if (text == rule->name())
            return false;
        rule->setName(uniqueRuleName(text));
        emit dataChanged(index, index);
        return true;
    case ColumnRightName:
    case ColumnLeftName:
        if (!setSideName(*rule, index.column() == ColumnRightName, text))
            return false;
        emit dataChanged(index, index);
        return true;
    case ColumnRightType:
    case ColumnLeftType:
        if (!setSideType(*rule, index.column() == ColumnRightType, text))
            return false;
        emit dataChanged(index, index);
        return true;
    default:
        return false;
    }
}

bool LinkRuleModel::setSideName(LinkRule& rule, bool right, const QString& name)
{
    const PropertyTypeKey old = right ? rule.propertyRight() : rule.propertyLeft();
    if (name == old.name())
        return false;
    const PropertyTypeKey key(name, old.dataType());
    if (right)
        rule.setPropertyRight(key);
    else
        rule.setPropertyLeft(key);
    return true;
}

bool LinkRuleModel::setSideType(LinkRule& rule, bool right, const QString& typeText)
{
    const PropertyTypeKey old = right ? rule.propertyRight() : rule.propertyLeft();
    const int dataType = typeText.isEmpty() ? int(DataTypeUndefined) : dataTypeFromString(typeText);
    if (dataType == old.dataType())
        return false;
    const PropertyTypeKey key(old.name(), dataType);
    if (right)
        rule.setPropertyRight(key);
    else
        rule.setPropertyLeft(key);
    return true;
}

QMap<int, QVariant> LinkRuleModel::itemData(const QModelIndex& index) const
{
    QMap<int, QVariant> roles = basic::TableModel::itemData(index);
    const LinkRule* rule = index.isValid() ? ruleAt(index.row()) : nullptr;
    if (rule && m_owningProject) {
        const QString domain = domainTypesToString(m_owningProject->domainType());
        roles.insert(Qt::UserRole, QStringLiteral("<%2-lr>%1</%2-lr>").arg(rule->id(), domain));
    }
    return roles;
}

Qt::ItemFlags LinkRuleModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags base = basic::TableModel::flags(index);
    const LinkRule* rule = index.isValid() ? ruleAt(index.row()) : nullptr;
    if (!rule)
        return base;
    const Qt::ItemFlags editable = base | Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
    switch (index.column()) {
    case ColumnActive:
        return (base & ~Qt::ItemIsEditable) | Qt::ItemIsUserCheckable;
    case ColumnName:
    case ColumnRightName:
    case ColumnLeftName:
        return editable;
    case ColumnRightType:
        return LinkRule::isPattern(rule->propertyRight().name()) ? Qt::NoItemFlags : editable;
    case ColumnLeftType:
        return LinkRule::isPattern(rule->propertyLeft().name()) ? Qt::NoItemFlags : editable;
    default:
        return Qt::NoItemFlags;
    }
}

void LinkRuleModel::sort(int column, Qt::SortOrder order)
{
    const RuleLess less = ascendingOrderOf(column);
    if (!less)
        return;
    beginResetModel();
    // Descending swaps the arguments, so the order stays a strict weak ordering and equal rows
    // keep their order in both directions.
    if (order == Qt::DescendingOrder) {
        std::stable_sort(m_rules.begin(), m_rules.end(),
            [&less](const std::unique_ptr<LinkRule>& a, const std::unique_ptr<LinkRule>& b) {
                return less(b.get(), a.get());
            });
    } else {
        std::stable_sort(m_rules.begin(), m_rules.end(),
            [&less](const std::unique_ptr<LinkRule>& a, const std::unique_ptr<LinkRule>& b) {
                return less(a.get(), b.get());
            });
    }
    endResetModel();
}

QString LinkRuleModel::domainWord(const IProject* project)
{
    switch (project ? project->domainType() : 0) {
    case DomainGeometry:
        return tr("CAD");
    case DomainActivities:
        return tr("Task");
    case DomainDocuments:
        return tr("Document");
    case DomainBuilding:
        return tr("BS");
    case DomainBoq:
        return tr("BoQ");
    case DomainQto:
        return tr("QTO");
    case DomainPc:
        return tr("PC");
    case DomainType:
        return tr("Type");
    case DomainRes:
        return tr("RES");
    default:
        return QString();
    }
}

QStringList LinkRuleModel::headerLabels() const
{
    if (!m_headerCache) {
        const QString linked = domainWord(m_linkedProject) + QLatin1Char(' ');
        const QString own = domainWord(m_owningProject) + QLatin1Char(' ');
        m_headerCache = std::make_unique<QStringList>(QStringList { tr("Active"), tr("Name"),
            QStringLiteral(" "), linked + tr("Property"), linked + tr("Datatype"),
            QStringLiteral(" "), own + tr("Property"), own + tr("Datatype") });
    }
    return *m_headerCache;
}

void LinkRuleModel::swapRows(int first, int second)
{
    const int count = int(m_rules.size());
    if (first >= 0 && second >= 0 && first < count && second < count)
        std::swap(m_rules[size_t(first)], m_rules[size_t(second)]);
}

QString LinkRuleModel::rowSearchText(int row) const
{
    Q_UNUSED(row)
    return QString();
}

} // namespace model
