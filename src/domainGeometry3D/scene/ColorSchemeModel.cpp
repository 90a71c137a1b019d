// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/scene/ColorSchemeModel.h"

#include "basic/strings.h"
#include "domainGeometry3D/containers/SelectionSetsContainer.h"
#include "domainGeometry3D/containers/containerTraversal.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/materials/MaterialModel.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/scene/ColorScheme.h"
#include "domainGeometry3D/scene/ColorSchemeSource.h"
#include "domainGeometry3D/scene/schemeOrdering.h"
#include "domainGeometry3D/utilities/elementCollection.h"
#include "model/project/IGlobalProject.h"
#include "model/repository/treeWalks.h"
#include "model/values/IProperty.h"

#include <QHash>

#include <cmath>
#include <utility>

namespace domainGeometry3D {

namespace {

/// The name a user may not give a scheme: applying it resets the colours.
const QString resetSchemeName = QStringLiteral("reset");

} // namespace

ColorSchemeModel::ColorSchemeModel(Project* project, QObject* parent)
    : basic::TableModel(parent)
    , m_project(project)
{ }

ColorSchemeModel::~ColorSchemeModel()
{
    for (ColorScheme* owned : qAsConst(m_schemes))
        destroyScheme(owned);
}

// --- The list ---

ColorScheme* ColorSchemeModel::appendScheme(std::unique_ptr<ColorScheme> scheme)
{
    if (!scheme)
        return nullptr;
    m_schemes.append(scheme.release());
    resetModel();
    return m_schemes.last();
}

void ColorSchemeModel::addSource(ColorSchemeSource* source)
{
    if (!source || !source->scheme())
        return;
    m_sources.append(source);
    m_schemes.append(source->scheme());
    resetModel();
}

ColorScheme* ColorSchemeModel::scheme(int row) const
{
    return isRow(row) ? m_schemes.at(row) : nullptr;
}

QString ColorSchemeModel::schemeName(int row) const
{
    const ColorScheme* found = scheme(row);
    return found ? found->name() : QString();
}

ColorScheme* ColorSchemeModel::schemeByName(const QString& name) const
{
    const QString wanted = name.toLower();
    for (ColorScheme* candidate : m_schemes) {
        if (candidate->name().toLower() == wanted)
            return candidate;
    }
    return nullptr;
}

ColorSchemeSource* ColorSchemeModel::sourceByName(const QString& name) const
{
    const QString wanted = name.toLower();
    for (ColorSchemeSource* source : m_sources) {
        if (source->scheme()->name().toLower() == wanted)
            return source;
    }
    return nullptr;
}

bool ColorSchemeModel::isSourceScheme(const ColorScheme* scheme) const
{
    for (const ColorSchemeSource* source : m_sources) {
        if (source->scheme() == scheme)
            return true;
    }
    return false;
}

void ColorSchemeModel::destroyScheme(ColorScheme* scheme)
{
    if (!isSourceScheme(scheme))
        delete scheme;
}

QSet<QString> ColorSchemeModel::schemeNames() const
{
    QSet<QString> names;
    for (const ColorScheme* candidate : m_schemes)
        names.insert(candidate->name());
    return names;
}

// --- Applying and recording ---

ColorScheme* ColorSchemeModel::applyColorScheme(const QString& name, bool notify)
{
    if (!m_project)
        return nullptr;
    if (name == m_currentSchemeName) {
        ColorScheme* current = schemeByName(name);
        if (!current)
            return nullptr;
        QList<GeometricElement*> elements;
        collectGeometricElements(m_project->projectStructureRoot(), elements, 2, 0);
        const bool deviates = std::any_of(elements.cbegin(), elements.cend(),
            [current](const GeometricElement* element) { return current->deviatesFrom(element); });
        if (!deviates)
            return current;
    } else if (name.isEmpty()) {
        m_currentSchemeName.clear();
        if (notify)
            emit colorSchemeApplied(QString());
        return nullptr;
    }

    QSet<GeometricElement*> excluded;
    m_project->collectLockedGeometricElements(excluded);
    resetColorScheme(excluded, name == resetSchemeName);
    ColorScheme* found = schemeByName(name);
    if (!found)
        return nullptr;
    if (ColorSchemeSource* source = sourceByName(name)) {
        model::IGlobalProject* global = m_project->globalProject();
        source->refresh(global ? global->progress() : nullptr);
    }
    found->apply(excluded);
    m_currentSchemeName = found->name();
    if (notify)
        emit colorSchemeApplied(m_currentSchemeName);
    return found;
}

void ColorSchemeModel::resetColorScheme(const QSet<GeometricElement*>& excluded, bool notify)
{
    if (m_project) {
        for (Model* model : m_project->geometryModels())
            model->restoreOriginalMaterials(excluded);
    }
    applyColorScheme(QString(), notify);
}

void ColorSchemeModel::updateColorScheme(ColorScheme* scheme, bool notify)
{
    if (!scheme || !m_project)
        return;
    scheme->clear();
    QSet<GeometricElement*> locked;
    m_project->collectLockedGeometricElements(locked);
    QList<GeometricElement*> elements;
    m_project->collectAllGeometricElements(elements);
    for (GeometricElement* element : qAsConst(elements)) {
        Material* shown = element->material();
        if (locked.contains(element) || !shown || shown == element->originalMaterial())
            continue;
        MaterialMapping* mapping = scheme->mappingOf(shown);
        if (!mapping) {
            auto made = std::make_unique<MaterialMapping>();
            made->material = shown;
            mapping = made.get();
            scheme->addMapping(std::move(made));
        }
        mapping->elements.insert(element);
    }
    forwardDataChanged();
    setModified(true);
    if (notify)
        emit colorSchemeUpdated(scheme->name());
}

ColorScheme* ColorSchemeModel::createColorSchemeFromCurrentMaterials(
    const QString& name, bool apply)
{
    ColorScheme* made = appendScheme(std::make_unique<ColorScheme>(name, true));
    updateColorScheme(made, false);
    if (apply)
        applyColorScheme(name, true);
    return made;
}

QString ColorSchemeModel::createColorScheme(const QString& containerId, const QString& name)
{
    if (!m_project)
        return QString();
    const QString unique = basic::uniqueName(name, schemeNames(), QLatin1Char('~'));
    resetColorScheme({}, false);
    SelectionSetsContainer* root = m_project->findSelectionSet(containerId);
    if (!root)
        return QString();

    QSet<GeometricContainer*> containers;
    collectContainers(root, containers, nullptr, true);
    containers.remove(root);
    MaterialModel& materials = m_project->materialModel();
    for (GeometricContainer* container : qAsConst(containers)) {
        const QString path = model::objectPath(container);
        Material* material = materials.findMaterial(path);
        if (!material)
            material = materials.createMaterial(path);
        // Members of a set stand for their elements, so the elements are coloured.
        for (model::IContainerObject* child : container->children()) {
            if (auto* element = dynamic_cast<GeometricElement*>(child->object()))
                element->setMaterial(material);
        }
    }
    ColorScheme* made = appendScheme(std::make_unique<ColorScheme>(unique, true));
    updateColorScheme(made, false);
    applyColorScheme(unique, true);
    return unique;
}

QList<GeometricElement*> ColorSchemeModel::codedElements(
    const QList<model::IObject*>& objects) const
{
    QList<GeometricElement*> elements;
    if (objects.isEmpty()) {
        if (m_project)
            m_project->collectAllGeometricElements(elements);
        return elements;
    }
    for (model::IObject* object : objects) {
        if (auto* element = dynamic_cast<GeometricElement*>(object))
            elements.append(element);
    }
    return elements;
}

template <typename LabelOf>
void ColorSchemeModel::colorByLabels(const QList<GeometricElement*>& elements, LabelOf labelOf)
{
    if (!m_project)
        return;
    MaterialModel& materials = m_project->materialModel();
    materials.beginResetModelNested();
    QHash<QString, Material*> byLabel;
    for (GeometricElement* element : elements) {
        if (!element)
            continue;
        const QString label = labelOf(element);
        Material*& material = byLabel[label];
        if (!material) {
            material = materials.findMaterial(label);
            if (!material)
                material = materials.createMaterial(label);
        }
        element->setMaterial(material);
    }
    materials.endResetModelNested();
}

void ColorSchemeModel::colorCode(
    const QList<model::IObject*>& objects, const QString& propertyName, int dataType)
{
    colorByLabels(codedElements(objects), [&](GeometricElement* element) {
        model::IProperty* value
            = m_project->property(element, propertyName, dataType, false, nullptr);
        return value ? value->value().toString() : tr("(empty)");
    });
}

bool ColorSchemeModel::colorCodeNumber(const QList<model::IObject*>& objects,
    const QString& propertyName, int dataType, double intervalSize)
{
    if (!(intervalSize > 0.0))
        return false;
    colorByLabels(codedElements(objects), [&](GeometricElement* element) {
        model::IProperty* value
            = m_project->property(element, propertyName, dataType, false, nullptr);
        if (!value)
            return tr("(empty)");
        // Rounding down keeps negative values in their own interval: -1 lies in [-2.5, 0].
        const double k = std::floor(value->value().toDouble() / intervalSize);
        return QString::asprintf("[%.3f/%.3f]", k * intervalSize, (k + 1.0) * intervalSize);
    });
    return true;
}

// --- Removal ---

bool ColorSchemeModel::deleteColorScheme(const QString& name)
{
    if (sourceByName(name))
        return false;
    ColorScheme* found = schemeByName(name);
    if (!found)
        return false;
    removeColorScheme(found);
    return true;
}

void ColorSchemeModel::removeColorScheme(ColorScheme* scheme)
{
    if (!scheme || !m_schemes.contains(scheme))
        return;
    m_schemes.removeAll(scheme);
    const QString name = scheme->name();
    emit colorSchemeDeleted(name);
    destroyScheme(scheme);
    setModified(true);
    resetModel();
    if (m_currentSchemeName == name)
        applyColorScheme(QString(), true);
}

void ColorSchemeModel::removeMaterials(const QList<Material*>& materials)
{
    bool removed = false;
    for (Material* material : materials) {
        for (ColorScheme* candidate : qAsConst(m_schemes))
            removed |= candidate->removeMaterial(material);
    }
    if (removed)
        setModified(true);
    forwardDataChanged();
}

void ColorSchemeModel::removeElements(const QList<model::IObject*>& objects)
{
    const QSet<GeometricElement*> elements = geometricElementsOf(objects);
    for (ColorScheme* candidate : qAsConst(m_schemes))
        candidate->removeElements(elements);
    setModified(true);
    forwardDataChanged();
}

void ColorSchemeModel::clear()
{
    bool tookSources = false;
    for (ColorSchemeSource* source : qAsConst(m_sources))
        tookSources |= m_schemes.removeAll(source->scheme()) > 0;
    if (tookSources) {
        setModified(true);
        resetModel();
    }
    for (ColorScheme* owned : qAsConst(m_schemes))
        destroyScheme(owned);
    m_schemes.clear();
    m_currentSchemeName.clear();
    setModified(false);
    resetModel();
}

// --- As a table ---

QVariant ColorSchemeModel::data(const QModelIndex& index, int role) const
{
    const ColorScheme* shown = index.isValid() ? scheme(index.row()) : nullptr;
    if (!shown)
        return QVariant();
    if (role == Qt::ToolTipRole && index.column() == ColumnMaterials) {
        QStringList lines;
        for (Material* material : shown->materials()) {
            QString line = material ? material->name() : QString();
            if (const MaterialMapping* mapping = shown->mappingOf(material))
                line += QLatin1Char(' ') + tr("(%1 objects stored)").arg(mapping->elements.size());
            lines << line;
        }
        return lines.join(QLatin1Char('\n'));
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    switch (index.column()) {
    case ColumnName:
        return shown->name();
    case ColumnLegend:
        return basic::yesNoText(shown->showLegend());
    case ColumnMaterials:
        return shown->mappingCount();
    default:
        return QVariant();
    }
}

Qt::ItemFlags ColorSchemeModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = basic::TableModel::flags(index);
    if (index.isValid() && (index.column() == ColumnName || index.column() == ColumnLegend))
        result |= Qt::ItemIsEditable;
    return result;
}

bool ColorSchemeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    ColorScheme* edited = index.isValid() ? scheme(index.row()) : nullptr;
    if (!edited || role != Qt::EditRole)
        return false;
    const QString text = value.toString();
    if (index.column() == ColumnName) {
        if (text.toLower() == resetSchemeName) {
            emit dataInputError(index, tr("The internal name '%1' is not allowed!").arg(text));
            return false;
        }
        if (text.isEmpty()) {
            emit dataInputError(index, tr("Empty names are not allowed!"));
            return false;
        }
        if (text == edited->name())
            return true;
        if (schemeByName(text)) {
            emit dataInputError(index,
                tr("Name '%1' is already in use. Please choose a different name!").arg(text));
            return false;
        }
        if (m_currentSchemeName == edited->name())
            m_currentSchemeName = text;
        edited->setName(text);
        setModified(true);
        emit dataChanged(index, index);
        emit colorSchemeUpdated(text);
        return true;
    }
    if (index.column() == ColumnLegend) {
        const bool legend = basic::isYesText(text);
        if (legend != edited->showLegend()) {
            edited->setShowLegend(legend);
            setModified(true);
            emit dataChanged(index, index);
            emit colorSchemeUpdated(edited->name());
        }
    }
    return false;
}

void ColorSchemeModel::sort(int column, Qt::SortOrder order)
{
    const bool descending = order == Qt::DescendingOrder;
    switch (column) {
    case ColumnName:
        sortShownItems(m_schemes, [descending](const ColorScheme* a, const ColorScheme* b) {
            return descending ? greaterByName(*a, *b) : lessByName(*a, *b);
        });
        break;
    case ColumnLegend:
        sortShownItems(m_schemes, [descending](const ColorScheme* a, const ColorScheme* b) {
            return descending ? greaterByFlag(*a, *b) : lessByFlag(*a, *b);
        });
        break;
    case ColumnMaterials:
        sortShownItems(m_schemes, [descending](const ColorScheme* a, const ColorScheme* b) {
            return descending ? b->mappingCount() < a->mappingCount()
                              : a->mappingCount() < b->mappingCount();
        });
        break;
    default:
        break;
    }
}

QStringList ColorSchemeModel::headerLabels() const
{
    if (m_headerLabels.isEmpty())
        m_headerLabels = QStringList { tr("Name"), tr("Legend"), tr("# Materials") };
    return m_headerLabels;
}

void ColorSchemeModel::swapRows(int first, int second)
{
    if (isRow(first) && isRow(second))
        m_schemes.swapItemsAt(first, second);
}

QString ColorSchemeModel::rowSearchText(int row) const { return schemeName(row); }

} // namespace domainGeometry3D
