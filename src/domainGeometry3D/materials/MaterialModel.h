// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/TableModel.h"

#include <QColor>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace basic {
class ErrorCode;
}

namespace domainGeometry3D {

class Material;
class Project;

/// The materials the geometry project can show, those of its default model and of every
/// geometry model, one row per material (name, ambient, diffuse and specular colour,
/// transparency, texture, shininess). It is the list behind the material panel and the source
/// of material drags (the drag data carries "<mat>ID</mat>"); editing a cell changes the material
/// itself, which the 3D view follows. It lists the materials without owning them: they belong to
/// their models, and those it creates go into the project's default model, which is why only
/// those can be deleted. GUI thread only.
class MaterialModel : public basic::TableModel
{
    Q_OBJECT

public:
    enum Column {
        ColumnName = 0,
        ColumnAmbient = 1,
        ColumnDiffuse = 2,
        ColumnSpecular = 3,
        ColumnTransparency = 4,
        ColumnTexture = 5,
        ColumnShininess = 6,
    };
    /// Called with the context and a material that joined or left the list.
    using MaterialObserver = void (*)(void* context, Material* material);

    /// The project (not owned) whose default model takes the materials made here.
    explicit MaterialModel(Project* project, QObject* parent = nullptr);
    /// Deletes the materials made while the project had no default model.
    ~MaterialModel() override;

    // --- Table ---

    QStringList headerLabels() const override;
    void swapRows(int first, int second) override;
    int itemCount() const override { return m_materials.size(); }
    /// The name, then the three colours as "r/g/b" with three decimals, without separators.
    QString rowSearchText(int row) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /// Edits the material (edit role; colours also as QColor under the user role); true only
    /// when it changed. A colour keeps the alpha of the colour it replaces; a transparency must
    /// lie in 0..1. A change is signalled, and the geometry model holding the material counts as
    /// updated.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    /// Every cell is editable and can be dragged.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// The base roles, with "<mat>ID</mat>" under the user role.
    QMap<int, QVariant> itemData(const QModelIndex& index) const override;
    /// A stable sort of the shown rows by name (case-insensitive), transparency, texture or
    /// shininess; the colour columns do not sort.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // --- Materials ---

    QList<Material*> materials() const { return m_materials; }
    /// The material of the row; null outside the list.
    Material* materialAt(int row) const;
    /// The first material named exactly so; null when none is.
    Material* findMaterial(const QString& name) const;
    Material* findMaterialById(const QString& id) const;
    /// Appends the material (duplicates are not refused) without a model reset.
    void addMaterial(Material* material);
    /// Appends each material, then resets the model once.
    void addMaterials(const QList<Material*>& materials);
    /// A new material of a random colour, added to the list and to the default model.
    Material* createMaterial(const QString& name);
    /// The material of the name; when there is none, a new one of the colour and transparency,
    /// added to the list and to the default model.
    Material* findOrCreateMaterial(const QString& name, const QColor& colour, float transparency);
    /// Takes the materials of a model that leaves the project out of the list and out of every
    /// colour scheme; elements showing one of them go back to their original material.
    void removeMaterials(const QList<Material*>& materials);
    /// Deletes a material of the default model: the elements that show it go back to their
    /// original materials first. Code -1 (nothing changed) for a material that is not the
    /// default model's, -2 when an element has it as its original material (elements restored
    /// before stay restored). True when the material was deleted.
    bool deleteMaterial(Material* material, basic::ErrorCode& code);
    /// Empties the list without destroying anything or calling the observers.
    void clear();
    /// Emits materialChanged for a material changed elsewhere.
    void notifyMaterialChanged(Material* material) { emit materialChanged(material); }

    void setMaterialAddedObserver(void* context, MaterialObserver observer);
    void setMaterialRemovedObserver(void* context, MaterialObserver observer);

signals:
    void materialChanged(domainGeometry3D::Material* mat);

private:
    /// Appends the material and hands it to the default model, or keeps it when there is none.
    void adopt(Material* material);
    /// Removes every occurrence and tells the removed observer.
    void dropFromList(Material* material);
    bool setColour(Material* material, int column, const QVariant& value, int role);

    Project* m_project;
    QList<Material*> m_materials;
    void* m_addedContext = nullptr;
    MaterialObserver m_added = nullptr;
    void* m_removedContext = nullptr;
    MaterialObserver m_removed = nullptr;
    /// Materials made while the project had no default model to own them.
    std::vector<std::unique_ptr<Material>> m_unowned;
};

} // namespace domainGeometry3D
