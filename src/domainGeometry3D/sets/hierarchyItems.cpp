// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/sets/hierarchyItems.h"

#include "basic/IProgress.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/sets/SmartSetContainer.h"
#include "domainGeometry3D/sets/setFiles.h"
#include "domainGeometry3D/sets/smartSetRules.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "model/objects/Element.h"
#include "model/objects/HierarchyProxy.h"
#include "model/project/IObjectHierarchy.h"
#include "model/project/IProject.h"
#include "model/repository/treeWalks.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/domains.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace domainGeometry3D {

namespace {

constexpr int geometryDomain = 1;
const QString setIconPrefix = QStringLiteral(":/sets/Resources/sets/");

QString tr(const char* text)
{
    return QCoreApplication::translate("domainGeometry3D::ObjectHierarchyModel", text);
}

QString idOf(const model::IContainerObject* item)
{
    const auto* element = dynamic_cast<const model::Element*>(item);
    return element ? element->id() : QString();
}

} // namespace

QString objectColumnText(const model::IContainerObject* item, int linkedCount, bool display)
{
    const model::IObject* object = item ? item->object() : nullptr;
    if (!object)
        return QString();
    QString text = object->name();
    if (!display)
        return text;
    if (const auto* container = dynamic_cast<const model::IContainer*>(item)) {
        const int n = container->children().size();
        if (n > 0)
            text += QStringLiteral(" (%1)").arg(n);
    }
    if (linkedCount > 0)
        text += QStringLiteral(" (\u00bb %1)").arg(linkedCount);
    return text;
}

QString itemKindTag(const model::IContainerObject* item, bool isModelRoot)
{
    if (!item)
        return QString();
    if (const auto* reference = dynamic_cast<const model::HierarchyProxy*>(item)) {
        if (!reference->target())
            return QStringLiteral("<hp></hp>");
        return QStringLiteral("<hp domain=\"%1\">%2</hp>")
            .arg(model::domainTypesToString(geometryDomain))
            .arg(reinterpret_cast<quintptr>(reference));
    }
    const QString id = idOf(item);
    if (dynamic_cast<const SmartSetContainer*>(item))
        return QStringLiteral("<sm>%1</sm>").arg(id);
    if (dynamic_cast<const SelectionSetsContainer*>(item))
        return QStringLiteral("<sc>%1</sc>").arg(id);
    if (const auto* container = dynamic_cast<const GeometricContainer*>(item)) {
        if (container->isComposite())
            return QStringLiteral("<comp>%1</comp>").arg(id);
        if (isModelRoot)
            return QStringLiteral("<root>%1</root>").arg(id);
        return QStringLiteral("<c>%1</c>").arg(id);
    }
    if (const auto* proxy = dynamic_cast<const GeometricProxy*>(item)) {
        const auto* target = dynamic_cast<const model::Element*>(proxy->target());
        if (!target)
            return QStringLiteral("<gproxy></gproxy>");
        return QStringLiteral("<gproxy ID=\"%2\">%1</gproxy>").arg(target->id(), proxy->id());
    }
    if (dynamic_cast<const GeometricElement*>(item))
        return QStringLiteral("<ge>%1</ge>").arg(id);
    if (dynamic_cast<const GenericElement*>(item))
        return QStringLiteral("<gen>%1</gen>").arg(id);
    return QStringLiteral("<e>%1</e>").arg(id);
}

bool isUnreadSet(const model::IContainerObject* item)
{
    const auto* set = dynamic_cast<const SelectionSetsContainer*>(item);
    return set && set->ownFile() == 1 && set->changeState() == 0;
}

int setRowCount(SelectionSetsContainer& set, ISetFileOwner& owner, basic::IProgress* progress)
{
    if (isUnreadSet(&set)) {
        basic::ErrorCode result;
        readSelectionSets(owner, result, set, progress);
        if (result.code < 0)
            return 0;
    }
    return set.children().size();
}

QString setToolTip(const SelectionSetsContainer& set, const ISetFileOwner& owner)
{
    QString text = set.name() + QStringLiteral(" - ") + set.id();
    if (set.ownFile() == 1) {
        const QFileInfo file(setFilePath(owner, set));
        text += QLatin1Char('\n')
            + tr("External file name: %1").arg(file.exists() ? file.fileName() : tr("N/A"));
    }
    if (const auto* smart = dynamic_cast<const SmartSetContainer*>(&set)) {
        text += QLatin1Char('\n') + tr("Created: %1").arg(smart->created().toString(Qt::ISODate));
        text += QLatin1Char('\n') + tr("Updated: %1").arg(smart->updated().toString(Qt::ISODate));
        text += QLatin1Char('\n') + tr("Rules:");
        if (smart->rules().empty()) {
            text += tr(" none");
        } else {
            QStringList lines;
            for (const auto& rule : smart->rules())
                lines.append(QStringLiteral("- ") + rule->description());
            text += QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
        }
    }
    return text;
}

QString setIconPath(const SelectionSetsContainer& set)
{
    const bool smart = dynamic_cast<const SmartSetContainer*>(&set) != nullptr;
    const int state = set.changeState();
    QString name;
    if (set.ownFile() == 1) {
        if (state == 0)
            name = smart ? QStringLiteral("folder_document_notloaded_16x16_gearwheel.png")
                         : QStringLiteral("folder_document_notloaded_16x16.png");
        else if (state == 1)
            name = smart ? QStringLiteral("folder_document_16x16_gearwheel.png")
                         : QStringLiteral("folder_document_16x16.png");
        else
            name = smart ? QStringLiteral("folder_document_yellow_16x16_gearwheel.png")
                         : QStringLiteral("folder_document_yellow_16x16.png");
    } else if (state == 1) {
        name = smart ? QStringLiteral("folder_open_gearwheel_16x16.png")
                     : QStringLiteral("folder_open_16x16.png");
    } else if (state == 2) {
        name = smart ? QStringLiteral("folder_open_yellow_16x16_gearwheel.png")
                     : QStringLiteral("folder_open_yellow_16x16.png");
    }
    return name.isEmpty() ? QString() : setIconPrefix + name;
}

QString itemIconPath(const model::IContainerObject* item, const ItemIconState& state)
{
    static const QString items = QStringLiteral(":/items/Resources/items/");
    if (!item)
        return QString();
    if (!item->object())
        return dynamic_cast<const GeometricProxy*>(item)
            ? items + QStringLiteral("object_cube_blue_error_16x16.png")
            : QString();
    if (const auto* set = dynamic_cast<const SelectionSetsContainer*>(item)) {
        const QString path = setIconPath(*set);
        if (!path.isEmpty())
            return path;
    }
    if (state.topLevel)
        return QStringLiteral(":modelRoot");
    if (state.modelRoot)
        return items
            + (state.transformed ? QStringLiteral("folder_open_red_16x16_play.png")
                                 : QStringLiteral("folder_open_red_16x16.png"));
    if (state.locked)
        return items + QStringLiteral("lock_hidden_16x16.png");
    const bool hidden = !state.visible;
    if (state.wireMode)
        return items
            + (hidden ? QStringLiteral("object_cube_wired_hidden_16x16.png")
                      : QStringLiteral("object_cube_wired_16x16.png"));
    const model::IObject* object = item->object();
    auto pick = [hidden](const QString& shown, const QString& hiddenName) {
        return hidden ? hiddenName : shown;
    };
    if (const auto* container = dynamic_cast<const GeometricContainer*>(object)) {
        if (container->isComposite())
            return items
                + pick(QStringLiteral("cubes_composite_16x16.png"),
                    QStringLiteral("cubes_hidden_16x16.png"));
        if (dynamic_cast<const SmartSetContainer*>(object))
            return setIconPrefix + QStringLiteral("folder_open_gearwheel_16x16.png");
        return items + QStringLiteral("folder_open_16x16.png");
    }
    if (const auto* surface = dynamic_cast<const Surface*>(object)) {
        if (hidden)
            return items + QStringLiteral("object_cube_hidden_16x16.png");
        if (surface->isOpening())
            return items + QStringLiteral("object_cube_red_16x16.png");
        if (surface->isCompositePart())
            return items + QStringLiteral("object_cube_part_16x16.png");
        return items + QStringLiteral("object_cube_blue_16x16.png");
    }
    if (dynamic_cast<const ObjectLines*>(object))
        return pick(QStringLiteral(":/geometry/Resources/geometry/compasses_16x16.png"),
            QStringLiteral(":/geometry/Resources/geometry/compasses_hidden_16x16.png"));
    if (dynamic_cast<const ObjectText*>(object))
        return pick(QStringLiteral(":/font/Resources/font/font_16x16.png"),
            QStringLiteral(":/font/Resources/font/font_hidden_16x16.png"));
    if (dynamic_cast<const ObjectPoint*>(object))
        return items
            + pick(QStringLiteral("location_pin_16x16.png"),
                QStringLiteral("location_pin_hidden_16x16.png"));
    if (const auto* alignment = dynamic_cast<const ObjectAlignment*>(object)) {
        const bool segment = alignment->parent()
            && dynamic_cast<const ObjectAlignment*>(alignment->parent()->object());
        return items
            + (segment ? pick(QStringLiteral("vector_curve_cubic_16x16.png"),
                   QStringLiteral("vector_curve_cubic_hidden_16x16.png"))
                       : pick(QStringLiteral("arrow_merge2_16x16.png"),
                           QStringLiteral("arrow_merge2_hidden_16x16.png")));
    }
    if (dynamic_cast<const GenericElement*>(object))
        return pick(QStringLiteral(":/documents/Resources/documents/document_attachment_16x16.png"),
            QStringLiteral(":/documents/Resources/documents/document_attachment_hidden_16x16.png"));
    return items
        + pick(QStringLiteral("cloud_points_16x16.png"),
            QStringLiteral("cloud_points_hidden_16x16.png"));
}

ValueSpread parseValueSpread(const QString& typed, QString& value)
{
    const QString text = typed.trimmed();
    if (text.startsWith(QLatin1String(">>>"))) {
        value = text.mid(3).trimmed();
        return ValueSpread::AllBelow;
    }
    if (text.startsWith(QLatin1String(">>"))) {
        value = text.mid(2).trimmed();
        return ValueSpread::VisibleBelow;
    }
    value = text;
    return ValueSpread::Own;
}

int spreadValueBelow(model::IProject& project, model::IContainer& container,
    const model::PropertyTypeKey& key, const QString& value, ValueSpread spread,
    model::IObjectHierarchy* selectionSetTree, basic::IProgress* progress)
{
    QHash<model::Element*, int> below;
    model::collectElementsWithDepth(&container, below, 0);
    QList<model::Element*> elements;
    for (auto it = below.constBegin(); it != below.constEnd(); ++it) {
        if (spread != ValueSpread::VisibleBelow || project.visibility(it.key()) > 0)
            elements.append(it.key());
    }
    const bool underSet = dynamic_cast<SelectionSetsContainer*>(&container) != nullptr;
    if (selectionSetTree)
        selectionSetTree->startReset();
    project.repository().startUpdate();
    int changed = 0;
    const int n = elements.size();
    for (int i = 0; i < n; ++i) {
        if (progress && (i < 25 || i % 50 == 0))
            progress->statusMessage(QStringLiteral("%1 / %2").arg(i).arg(n));
        model::Element* element = elements[i];
        const bool takes = underSet
            ? !dynamic_cast<SelectionSetsContainer*>(element)
            : (dynamic_cast<GeometricElement*>(element) || dynamic_cast<GenericElement*>(element));
        if (!takes)
            continue;
        project.setPropertyValue(element->id(), key.name(), key.dataType(), QVariant(value));
        ++changed;
    }
    project.repository().finishUpdate();
    if (selectionSetTree)
        selectionSetTree->finishReset();
    if (progress)
        progress->statusMessage(tr("%1 values changed.").arg(changed));
    return changed;
}

} // namespace domainGeometry3D
