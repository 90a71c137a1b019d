// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/links/LinkRuleModel.h"

#include "model/links/LinkRule.h"
#include "model/links/ObjectToObjectSet.h"
#include "model/objects/Element.h"
#include "model/objects/IContainer.h"
#include "model/project/IProject.h"
#include "model/repository/IModel.h"
#include "model/values/PropertyType.h"
#include "model/values/PropertyValues.h"
#include "model/values/dataTypes.h"
#include "model/values/delimitedTexts.h"
#include "model/values/domains.h"
#include "model/values/modelKeys.h"
#include "model/values/propertyTypeRegistry.h"

#include "basic/strings.h"

#include <QBrush>
#include <QColor>
#include <QDateTime>
#include <QFont>

#include <algorithm>
#include <functional>

namespace model {

namespace {

const QChar nameSeparator(QLatin1Char('~'));

// Properties the model provides.
const QString linkRulePropertyName = QStringLiteral("vqLinkRule");
const QString linkRuleValuePropertyName = QStringLiteral("vqLinkRuleValue");
const QString linkValueNameFormat = QStringLiteral("%1:%2-LinkValue");
const QColor inheritedRuleBackground(QStringLiteral("#f1f8e9"));
const QColor ownRuleBackground(QStringLiteral("#ccff90"));
const QColor linkValueTextColor(120, 120, 70, 255);

// Variant-map form of rules and assignments.
const QString linkRulesKey = QStringLiteral("LinkRules");
const QString mappingKey = QStringLiteral("Mapping");
const QString elementIdKeyOfMapping = QStringLiteral("ElemID");
const QString ruleIdKeyOfMapping = QStringLiteral("RuleID");

// Link values.
const QString patternOpen = QStringLiteral("[[");
const QString patternClose = QStringLiteral("]]");
const QString missingToken = QStringLiteral("[[???]]");
const QString nameToken = QStringLiteral("name");
const QString missingProject = QStringLiteral("###");

/// Whether two objects with this value may be linked.
bool isUsableLinkValue(const QString& value)
{
    return !value.isEmpty() && !value.contains(missingToken);
}

/// Progress is reported for the first ten objects and then for every fiftieth.
bool reportsProgressAt(int position) { return position < 10 || position % 50 == 0; }

/// The registered type of a property that the model hands out, registered when it is missing.
const PropertyType* providedType(const QString& name, int domain, bool inheritable)
{
    if (const PropertyType* type = findPropertyTypeByName(name, DataTypeString))
        return type;
    return registerPropertyType(name, DataTypeString, domain, QString(), inheritable);
}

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
    // Rule names are part of the link-value property names.
    announceTypesChanged();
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
    m_values.clear();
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
    dropKeptValues(elements);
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
        announceTypesChanged();
        return true;
    case ColumnRightName:
    case ColumnLeftName:
        if (!setSideName(*rule, index.column() == ColumnRightName, text))
            return false;
        emit dataChanged(index, index);
        announceValuesChanged();
        return true;
    case ColumnRightType:
    case ColumnLeftType:
        if (!setSideType(*rule, index.column() == ColumnRightType, text))
            return false;
        emit dataChanged(index, index);
        announceValuesChanged();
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

void LinkRuleModel::announceTypesChanged()
{
    notifyPropertyTypesChanged(nextPropertyTypeUpdateNumber());
}

void LinkRuleModel::announceValuesChanged()
{
    notifyPropertyValuesChanged(nextPropertyValueUpdateNumber(), QList<IObject*>());
}

bool LinkRuleModel::readFromVariantMap(const QVariantMap& map)
{
    bool read = false;
    const int domain = m_owningProject ? m_owningProject->domainType() : 0;
    for (const QVariant& entry : map.value(linkRulesKey).toList()) {
        addRule(std::make_unique<LinkRule>(domain, entry.toMap()));
        read = true;
    }
    for (const QVariant& entry : map.value(mappingKey).toList()) {
        const QVariantMap mapping = entry.toMap();
        Element* element = m_owningProject
            ? m_owningProject->findElement(mapping.value(elementIdKeyOfMapping).toString())
            : nullptr;
        LinkRule* rule = ruleById(mapping.value(ruleIdKeyOfMapping).toString());
        if (element && rule) {
            setRuleOfElement(element, rule, false);
            read = true;
        }
    }
    return read;
}

QString LinkRuleModel::linkValuePropertyName(const LinkRule& rule) const
{
    const int domain = m_owningProject ? m_owningProject->domainType() : 0;
    return linkValueNameFormat.arg(domainTypesToString(domain), rule.name());
}

QString LinkRuleModel::linkValue(IProject* project, Element* object, const PropertyTypeKey& key)
{
    QString result;
    bool inherited = false;
    const QString& name = key.name();
    if (LinkRule::isPattern(name)) {
        const QStringList tokens = extractDelimitedTexts(name, patternOpen, patternClose);
        result = name;
        if (tokens.isEmpty())
            result.remove(patternOpen);
        for (const QString& token : tokens) {
            const QString placeholder = patternOpen + token + patternClose;
            if (token.toLower() == nameToken) {
                result.replace(placeholder, object->name());
                continue;
            }
            const IProperty* value
                = project->property(object, token, DataTypeString, false, &inherited);
            result.replace(placeholder, value ? value->text() : missingToken);
        }
    } else {
        // Formulas take part with their results.
        QSet<QString> visited;
        const QVariant value
            = project->evaluatedValue(object, key, true, true, &inherited, false, visited);
        if (value.isValid())
            result = propertyValueText(value);
    }
    // Letter case and blanks play no part in matching; other white space does.
    result = result.toLower();
    result.remove(QLatin1Char(' '));
    return result;
}

QString LinkRuleModel::linkValueLeft(Element* object, bool* inherited)
{
    if (inherited)
        *inherited = false;
    if (!object || !m_owningProject || !m_owningProject->isLinkable(object))
        return QString();
    const LinkRule* rule = ruleOfElement(object, true, inherited);
    if (!rule)
        return QString();
    return linkValue(m_owningProject, object, rule->propertyLeft());
}

QString LinkRuleModel::linkValueRight(Element* object, const LinkRule& rule)
{
    if (!object || !m_linkedProject || !m_linkedProject->isLinkable(object)
        || rule.propertyRight().name().isEmpty())
        return QString();
    return linkValue(m_linkedProject, object, rule.propertyRight());
}

void LinkRuleModel::createLinksForRule(const QSet<Element*>& leftObjects,
    const QSet<Element*>& rightObjects, const LinkRule& rule, int& count)
{
    ObjectToObjectSet* links = m_owningProject ? m_owningProject->linkSet() : nullptr;
    if (!links)
        return;

    const int leftCount = leftObjects.size();
    statusMessage(
        tr("Processing %1 %2 ...").arg(leftCount).arg(m_owningProject->domainTexts().itemsName));
    // One pass over the left objects builds an index by value, so a rule costs time linear in
    // the number of objects.
    QHash<QString, QSet<Element*>> leftByValue;
    int position = 0;
    for (Element* object : leftObjects) {
        const int i = position++;
        if (!m_owningProject->isLinkable(object))
            continue;
        if (reportsProgressAt(i))
            setProgress(double(i) / leftCount);
        if (ruleOfElement(object, true, nullptr) != &rule)
            continue;
        const QString value = linkValueLeft(object, nullptr);
        if (isUsableLinkValue(value))
            leftByValue[value].insert(object);
    }
    setProgress(1.0);

    const QString creator = providerName();
    const QDateTime now = QDateTime::currentDateTime();
    const int rightCount = rightObjects.size();
    statusMessage(tr("Processing %1 Objects ...").arg(rightCount));
    position = 0;
    for (Element* object : rightObjects) {
        const int j = position++;
        if (reportsProgressAt(j))
            setProgress(double(j) / rightCount);
        if (!m_owningProject->isLinkable(object))
            continue;
        const QString value = linkValueRight(object, rule);
        if (!isUsableLinkValue(value))
            continue;
        const auto matches = leftByValue.constFind(value);
        if (matches == leftByValue.constEnd())
            continue;
        links->startTransaction();
        for (Element* left : matches.value()) {
            if (links->addLink(left, object, creator, now))
                ++count;
        }
        links->finishTransaction();
    }
    setProgress(1.0);
}

void LinkRuleModel::updateRuleBasedLinks(bool visibleOnly)
{
    ObjectToObjectSet* links = m_owningProject ? m_owningProject->linkSet() : nullptr;
    // The building-model project's own rule model has no other side: nothing to do.
    if (!links || !m_linkedProject)
        return;

    QSet<Element*> leftObjects;
    if (visibleOnly)
        m_owningProject->collectVisible(leftObjects);
    else
        m_owningProject->collectAllElements(leftObjects);

    int count = 0;
    const QString creator = providerName();
    links->startTransaction();
    if (visibleOnly) {
        for (Element* object : qAsConst(leftObjects))
            links->removeLinksByCreator(object, creator);
    } else {
        links->removeLinksByCreator(creator);
    }

    QSet<Element*> rightObjects;
    m_linkedProject->collectAllElements(rightObjects);
    const QSet<LinkRule*> used = usedRules();
    for (const auto& rule : m_rules) {
        if (rule->isActive() && used.contains(rule.get()))
            createLinksForRule(leftObjects, rightObjects, *rule, count);
    }
    // Consumers hear of the whole update once.
    links->finishTransaction();

    message(tr("%1 Objects linked to ").arg(count) + m_owningProject->domainTexts().itemsNameDative
        + QLatin1Char('.'));
    emit linkruleUpdated();
}

void LinkRuleModel::removeRuleBasedLinks()
{
    ObjectToObjectSet* links = m_owningProject ? m_owningProject->linkSet() : nullptr;
    if (!links)
        return;
    const QString creator = providerName();
    links->removeLinksByCreator(creator);
    message(tr("Links between Objects and %1 created by '%2' have been removed.")
                .arg(m_owningProject->domainTexts().itemsNameDative, creator));
}

QString LinkRuleModel::providerName() const
{
    const QString own
        = m_owningProject ? domainTypesToString(m_owningProject->domainType()) : missingProject;
    const QString linked
        = m_linkedProject ? domainTypesToString(m_linkedProject->domainType()) : missingProject;
    return QStringLiteral("LinkRules (%1-%2)").arg(own, linked);
}

int LinkRuleModel::domainType() const
{
    return (m_owningProject ? m_owningProject->domainType() : 0)
        | (m_linkedProject ? m_linkedProject->domainType() : 0);
}

IProperty* LinkRuleModel::keptValue(
    const IContainerObject* object, const QString& name, const QString& text, bool colored)
{
    std::unique_ptr<IProperty>& kept = m_values[ValueKey(object, name)];
    if (!kept) {
        const bool ruleValue = name == linkRuleValuePropertyName;
        const int domain = name == linkRulePropertyName || ruleValue
            ? (m_owningProject ? m_owningProject->domainType() : 0)
            : int(DomainGeometry);
        const PropertyType* type = providedType(name, domain, !ruleValue);
        if (colored)
            kept = std::make_unique<PropertyStringColor>(text, type);
        else
            kept = std::make_unique<PropertyString>(text, type);
    } else {
        kept->setValue(text);
    }
    return kept.get();
}

void LinkRuleModel::dropKeptValues(const QList<Element*>& objects)
{
    for (Element* element : objects) {
        const void* object = static_cast<const IContainerObject*>(element);
        m_values.erase(m_values.lower_bound(ValueKey(object, QString())),
            m_values.upper_bound(ValueKey(static_cast<const char*>(object) + 1, QString())));
    }
}

IProperty* LinkRuleModel::property(
    IContainerObject* object, const QString& name, int dataType, bool inherit, bool* inherited)
{
    if (inherited)
        *inherited = false;
    if (!object || !m_owningProject || !m_linkedProject)
        return nullptr;
    IObject* target = object->object();
    auto* element = dynamic_cast<Element*>(object);
    const int domain = target ? target->domainType() : 0;
    const bool ownDomain = domain == m_owningProject->domainType();
    if (!ownDomain && domain != m_linkedProject->domainType())
        return nullptr;

    // A property that names itself through a pattern or a rule would ask for itself again.
    const ValueKey key(object, name);
    if (m_evaluating.contains(key))
        return nullptr;
    m_evaluating.insert(key);
    IProperty* result = nullptr;
    bool fromAncestor = false;

    if (dataType == DataTypeString && ownDomain && name == linkRulePropertyName) {
        const LinkRule* rule = ruleOfElement(element, inherit, &fromAncestor);
        if (rule && !rule->name().isEmpty()) {
            result = keptValue(object, name, rule->name(), true);
            result->setBackgroundColor(fromAncestor ? inheritedRuleBackground : ownRuleBackground);
            if (inherited)
                *inherited = fromAncestor;
        }
    } else if (dataType == DataTypeString && ownDomain && name == linkRuleValuePropertyName) {
        const QString value = linkValueLeft(element, &fromAncestor);
        if (!value.isEmpty())
            result = keptValue(object, name, value, false);
    } else if (domain == m_linkedProject->domainType()) {
        // The data type plays no part here: the name decides.
        for (const auto& rule : m_rules) {
            if (linkValuePropertyName(*rule) != name)
                continue;
            const QString value = linkValueRight(element, *rule);
            if (!value.isEmpty()) {
                result = keptValue(object, name, value, true);
                result->setTextColor(linkValueTextColor);
            }
            break;
        }
    }
    m_evaluating.remove(key);
    return result;
}

int LinkRuleModel::setPropertyValue(
    const QString& objectId, const QString& name, int dataType, const QVariant& value)
{
    if (name == linkRuleValuePropertyName)
        return -1;
    if (dataType != DataTypeString || name != linkRulePropertyName)
        return 0;
    IModel* model = nullptr;
    Element* element = m_owningProject ? m_owningProject->findElement(objectId, &model) : nullptr;
    if (!element)
        return -1;

    const QString ruleName = value.toString();
    if (ruleName.isEmpty()) {
        removeRuleOfElement(element);
    } else {
        LinkRule* rule = ruleByName(ruleName);
        if (!rule)
            return -1;
        setRuleOfElement(element, rule, true);
    }
    // The assignment is saved with the model that holds the element.
    if (model)
        model->metaData().markUpdated();
    return 1;
}

void LinkRuleModel::collectPropertyTypes(int domainMask, QHash<QString, PropertyTypeKey>& out)
{
    const int own = m_owningProject ? m_owningProject->domainType() : 0;
    if (m_owningProject && flagsContainedIn(own, domainMask)) {
        for (const QString& name : { linkRulePropertyName, linkRuleValuePropertyName }) {
            const PropertyTypeKey key(name, DataTypeString);
            out.insert(key.toString(), key);
        }
    }
    if (!(domainMask & DomainGeometry))
        return;
    for (const auto& rule : m_rules) {
        const QString name = linkValuePropertyName(*rule);
        PropertyType(DataTypeString, name, DomainGeometry, QString(), true, true);
        const PropertyTypeKey key(name, DataTypeString);
        out.insert(key.toString(), key);
        // Link values are computed: they can be read, never written.
        setAccessRight(key, AccessRightRead);
    }
}

qint8 LinkRuleModel::removePropertyType(
    const PropertyTypeKey& key, int domainMask, int* removedCount)
{
    Q_UNUSED(domainMask)
    if (removedCount)
        *removedCount = 0;
    return key.name() == linkRulePropertyName || key.name() == linkRuleValuePropertyName ? -1 : 0;
}

void LinkRuleModel::collectPropertyTypesFiltered(
    const QString& filter, int domainMask, QHash<QString, PropertyTypeKey>& out)
{
    Q_UNUSED(filter)
    collectPropertyTypes(commonDomains(domainMask, domainType()), out);
}

void LinkRuleModel::onPropertyTypesChanged(int updateNumber, const QString& providerName)
{
    Q_UNUSED(providerName)
    if (takeTypesUpdate(updateNumber))
        notifyPropertyTypesChanged(updateNumber);
}

void LinkRuleModel::onPropertyValuesChanged(
    int updateNumber, const QList<IObject*>& objects, const QString& providerName)
{
    Q_UNUSED(providerName)
    if (takeValuesUpdate(updateNumber))
        notifyPropertyValuesChanged(updateNumber, objects);
}

} // namespace model
