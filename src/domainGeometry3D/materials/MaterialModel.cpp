// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/materials/MaterialModel.h"

#include "basic/ErrorCode.h"
#include "basic/identifiers.h"
#include "basicGui/colorConversions.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/materials/materialCreation.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/scene/ColorSchemeModel.h"
#include "geometry/numerics/numericHelpers.h"

#include <QPixmap>
#include <QSize>

#include <algorithm>
#include <functional>
#include <vector>

namespace domainGeometry3D {

namespace {

bool isColourColumn(int column)
{
    return column == MaterialModel::ColumnAmbient || column == MaterialModel::ColumnDiffuse
        || column == MaterialModel::ColumnSpecular;
}

basic::Color4 colourOf(const Material& material, int column)
{
    switch (column) {
    case MaterialModel::ColumnAmbient:
        return material.ambient();
    case MaterialModel::ColumnDiffuse:
        return material.diffuse();
    default:
        return material.specular();
    }
}

QString colourText(const basic::Color4& colour)
{
    return QString::asprintf(
        "%.3f/%.3f/%.3f", double(colour.red), double(colour.green), double(colour.blue));
}

/// A colour typed as "r/g/b", each component on the 1/255 grid (not clamped); false for any
/// other number of parts. A part that is no number counts as 0.
bool parseColourText(const QString& text, basic::Color4& colour)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return false;
    float components[3];
    for (int i = 0; i < 3; ++i) {
        const float value = parts.at(i).toFloat();
        components[i] = float(int(value * 255.0f + 0.5f)) / 255.0f;
    }
    colour.red = components[0];
    colour.green = components[1];
    colour.blue = components[2];
    return true;
}

using RowOrder = std::function<bool(const Material*, const Material*)>;

RowOrder rowOrder(int column, bool descending)
{
    switch (column) {
    case MaterialModel::ColumnName:
        if (descending)
            return [](const Material* a, const Material* b) {
                return b->name().toLower() < a->name().toLower();
            };
        return [](const Material* a, const Material* b) {
            return a->name().toLower() < b->name().toLower();
        };
    case MaterialModel::ColumnTransparency:
        if (descending)
            return [](const Material* a, const Material* b) {
                return b->transparency() < a->transparency();
            };
        return [](const Material* a, const Material* b) {
            return a->transparency() < b->transparency();
        };
    case MaterialModel::ColumnTexture:
        if (descending)
            return [](const Material* a, const Material* b) {
                return a->hasTexture() && !b->hasTexture();
            };
        return [](const Material* a, const Material* b) {
            return !a->hasTexture() && b->hasTexture();
        };
    case MaterialModel::ColumnShininess:
        if (descending)
            return [](const Material* a, const Material* b) {
                return b->shininess() < a->shininess();
            };
        return [](const Material* a, const Material* b) { return a->shininess() < b->shininess(); };
    default:
        return nullptr;
    }
}

} // namespace

MaterialModel::MaterialModel(Project* project, QObject* parent)
    : basic::TableModel(parent)
    , m_project(project)
{ }

MaterialModel::~MaterialModel() = default;

// --- Table ---

QStringList MaterialModel::headerLabels() const
{
    static const QStringList labels { tr("Name"), tr("Ambient"), tr("Diffuse"), tr("Specular"),
        tr("Transparency"), tr("Texture"), tr("Shininess") };
    return labels;
}

void MaterialModel::swapRows(int first, int second)
{
    if (first >= 0 && second >= 0 && first < itemCount() && second < itemCount())
        m_materials.swapItemsAt(first, second);
}

QString MaterialModel::rowSearchText(int row) const
{
    const Material* material = materialAt(row);
    if (!material)
        return QString();
    return material->name() + colourText(material->ambient()) + colourText(material->diffuse())
        + colourText(material->specular());
}

QVariant MaterialModel::data(const QModelIndex& index, int role) const
{
    const Material* material = index.isValid() ? materialAt(index.row()) : nullptr;
    if (!material)
        return QVariant();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (column == ColumnName)
            return material->name();
        if (isColourColumn(column))
            return colourText(colourOf(*material, column)) + QStringLiteral("        ");
        if (column == ColumnTransparency)
            return material->transparency();
        if (column == ColumnTexture && material->hasTexture())
            return material->texture();
        if (column == ColumnShininess)
            return material->shininess();
        return QVariant();
    case Qt::BackgroundRole:
        if (isColourColumn(column))
            return basicGui::toQColor(
                static_cast<const basic::Color3&>(colourOf(*material, column)));
        return QVariant();
    case Qt::ForegroundRole:
        if (isColourColumn(column)) {
            const QColor shown = basicGui::toQColor(
                static_cast<const basic::Color3&>(colourOf(*material, column)));
            return shown.black() > 160 ? QColor(255, 255, 255, 255) : QColor(0, 0, 0, 255);
        }
        return QVariant();
    case Qt::DecorationRole:
        if (column == ColumnTexture && material->hasTexture())
            return material->texture();
        return QVariant();
    case Qt::SizeHintRole:
        if (column == ColumnTexture)
            return QSize(50, 22);
        return QVariant();
    case Qt::ToolTipRole:
        if (column == ColumnName) {
            QString text = material->name() + QLatin1Char('\n') + material->id();
            if (const Model* model
                = m_project->modelOfMaterial(const_cast<Material*>(material), true))
                text += QLatin1Char('\n') + tr("Model: %1").arg(model->name());
            return text;
        }
        return QVariant();
    case Qt::UserRole:
        return true;
    default:
        return QVariant();
    }
}

bool MaterialModel::setColour(Material* material, int column, const QVariant& value, int role)
{
    basic::Color4 colour;
    if (role == Qt::EditRole) {
        if (!parseColourText(value.toString(), colour))
            return false;
    } else {
        colour = basicGui::toColor4(value.value<QColor>());
    }
    const basic::Color4 current = colourOf(*material, column);
    colour.alpha = current.alpha;
    if (colour == current)
        return false;
    if (column == ColumnAmbient)
        material->setAmbient(colour);
    else if (column == ColumnDiffuse)
        material->setDiffuse(colour);
    else
        material->setSpecular(colour);
    return true;
}

bool MaterialModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || (role != Qt::EditRole && role != Qt::UserRole))
        return false;
    Material* material = materialAt(index.row());
    if (!material)
        return false;
    bool changed = false;
    const int column = index.column();
    if (column == ColumnName) {
        const QString name = value.toString();
        if (name != material->name()) {
            material->setName(name);
            changed = true;
        }
    } else if (isColourColumn(column)) {
        changed = setColour(material, column, value, role);
    } else if (column == ColumnTransparency) {
        const float transparency = value.toFloat();
        if (transparency != material->transparency() && transparency >= 0.0f
            && transparency <= 1.0f) {
            material->setTransparency(transparency);
            changed = true;
        }
    } else if (column == ColumnShininess) {
        const float shininess = value.toFloat();
        if (shininess != material->shininess()) {
            material->setShininess(shininess);
            changed = true;
        }
    }
    if (!changed)
        return false;
    emit dataChanged(index, index);
    emit materialChanged(material);
    if (Model* model = m_project->modelOfMaterial(material, false))
        model->metaData().markUpdated();
    return true;
}

Qt::ItemFlags MaterialModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags base = basic::TableModel::flags(index);
    if (!index.isValid())
        return base;
    return base | Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
}

QMap<int, QVariant> MaterialModel::itemData(const QModelIndex& index) const
{
    QMap<int, QVariant> roles = basic::TableModel::itemData(index);
    if (const Material* material = index.isValid() ? materialAt(index.row()) : nullptr)
        roles.insert(Qt::UserRole, QStringLiteral("<mat>%1</mat>").arg(material->id()));
    return roles;
}

void MaterialModel::sort(int column, Qt::SortOrder order)
{
    const RowOrder before = rowOrder(column, order == Qt::DescendingOrder);
    if (!before)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const int shown = std::min(visibleRowCount(), itemCount());
    std::vector<int> rows(static_cast<std::size_t>(shown));
    for (int i = 0; i < shown; ++i)
        rows[std::size_t(i)] = i;
    std::stable_sort(rows.begin(), rows.end(),
        [this, &before](int a, int b) { return before(m_materials.at(a), m_materials.at(b)); });

    QList<Material*> sorted = m_materials;
    std::vector<int> newRowOf(static_cast<std::size_t>(shown));
    for (int i = 0; i < shown; ++i) {
        sorted[i] = m_materials.at(rows[std::size_t(i)]);
        newRowOf[std::size_t(rows[std::size_t(i)])] = i;
    }
    m_materials = sorted;

    // Indexes the views keep follow their materials.
    const QModelIndexList kept = persistentIndexList();
    QModelIndexList moved;
    for (const QModelIndex& index : kept) {
        const int row = index.row() < shown ? newRowOf[std::size_t(index.row())] : index.row();
        moved.append(this->index(row, index.column()));
    }
    changePersistentIndexList(kept, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// --- Materials ---

Material* MaterialModel::materialAt(int row) const
{
    return row >= 0 && row < m_materials.size() ? m_materials.at(row) : nullptr;
}

Material* MaterialModel::findMaterial(const QString& name) const
{
    const auto it = std::find_if(m_materials.cbegin(), m_materials.cend(),
        [&name](const Material* material) { return material->name() == name; });
    return it != m_materials.cend() ? *it : nullptr;
}

Material* MaterialModel::findMaterialById(const QString& id) const
{
    const auto it = std::find_if(m_materials.cbegin(), m_materials.cend(),
        [&id](const Material* material) { return material->id() == id; });
    return it != m_materials.cend() ? *it : nullptr;
}

void MaterialModel::addMaterial(Material* material)
{
    if (!material)
        return;
    m_materials.append(material);
    setVisibleRowCount(itemCount());
    if (m_added)
        m_added(m_addedContext, material);
}

void MaterialModel::addMaterials(const QList<Material*>& materials)
{
    for (Material* material : materials)
        addMaterial(material);
    resetModel();
}

void MaterialModel::adopt(Material* material)
{
    addMaterial(material);
    resetModel();
    if (Model* defaultModel = m_project->defaultModel())
        defaultModel->addMaterial(material);
    else
        m_unowned.emplace_back(material);
}

Material* MaterialModel::createMaterial(const QString& name)
{
    const float blue = float(numerics::randomUnit());
    const float green = float(numerics::randomUnit());
    const float red = float(numerics::randomUnit());
    auto* material = new Material(nullptr, basic::newUuidString(), name);
    const basic::Color4 colour(red, green, blue, 1.0f);
    material->setAmbient(colour);
    material->setDiffuse(colour);
    adopt(material);
    return material;
}

Material* MaterialModel::findOrCreateMaterial(
    const QString& name, const QColor& colour, float transparency)
{
    if (Material* found = findMaterial(name))
        return found;
    Material* material = makeMaterial(name, colour, transparency).release();
    adopt(material);
    return material;
}

void MaterialModel::dropFromList(Material* material)
{
    m_materials.removeAll(material);
    setVisibleRowCount(itemCount());
    if (m_removed)
        m_removed(m_removedContext, material);
}

void MaterialModel::removeMaterials(const QList<Material*>& materials)
{
    m_project->colorSchemeModel().removeMaterials(materials);
    for (Material* material : materials) {
        dropFromList(material);
        for (GeometricElement* element : m_project->elementsWithMaterial(material))
            element->restoreOriginalMaterial();
    }
    resetModel();
}

bool MaterialModel::deleteMaterial(Material* material, basic::ErrorCode& code)
{
    code.clear();
    Model* defaultModel = m_project->defaultModel();
    if (!material || !defaultModel || !defaultModel->hasMaterial(material)) {
        code.code = -1;
        return false;
    }
    for (GeometricElement* element : m_project->elementsWithMaterial(material)) {
        element->restoreOriginalMaterial();
        if (element->material() == material) {
            code.code = -2;
            return false;
        }
    }
    // An element that shows another material but would go back to this one must not be left
    // with a deleted original material.
    for (const GeometricElement* element : m_project->allModelElements()) {
        if (element->originalMaterial() == material) {
            code.code = -2;
            return false;
        }
    }
    defaultModel->removeMaterial(material);
    dropFromList(material);
    resetModel();
    m_project->colorSchemeModel().removeMaterials({ material });
    delete material;
    return true;
}

void MaterialModel::clear()
{
    m_materials.clear();
    resetModel();
}

void MaterialModel::setMaterialAddedObserver(void* context, MaterialObserver observer)
{
    m_addedContext = context;
    m_added = observer;
}

void MaterialModel::setMaterialRemovedObserver(void* context, MaterialObserver observer)
{
    m_removedContext = context;
    m_removed = observer;
}

} // namespace domainGeometry3D
