// SPDX-License-Identifier: GPL-3.0-or-later
// Pins placed on surfaces, and the reset of the elements' materials.
#include "orvaneCore/CreateObjectOptions.h"
#include "orvaneCore/NavigatorProject.h"
#include "orvaneCore/pinPlacement.h"

#include "basic/identifiers.h"
#include "basic/strings.h"
#include "domainBim/imports/ImportOptions.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/scene/ColorSchemeModel.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/links/ObjectToObjectSet.h"
#include "model/repository/Repository.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyValueFactory.h"
#include "model/values/IProperty.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QDateTime>
#include <QFileInfo>

namespace orvaneCore {

namespace {

const QString pinResources[2] = { QStringLiteral(":/orvaneCore/Resources/pinModels/pin.vqixml"),
    QStringLiteral(":/orvaneCore/Resources/pinModels/Quader.vqixml") };
const QString pinTemplateIds[2]
    = { QStringLiteral("Pin.dwg::vqPin"), QStringLiteral("Quader.dwg::Pin") };
const QString pinMaterialName = QStringLiteral("MaterialPin");

void setPinValue(domainGeometry3D::Model& model, const QString& id, const QString& name,
    int dataType, const QString& unit, const QVariant& value)
{
    model.repository().setProperty(id,
        std::unique_ptr<model::IProperty>(model::createPropertyValue(
            name, dataType, model::DomainGeometry, unit, false, value)));
}

} // namespace

void NavigatorProject::loadPinModels(const QString& pinPath, const QString& cubePath)
{
    const QString paths[2] = { pinPath.isEmpty() ? pinResources[0] : pinPath,
        cubePath.isEmpty() ? pinResources[1] : cubePath };
    for (int type = 0; type < 2; ++type) {
        if (!QFileInfo::exists(paths[type]) || !m_modelFileFormats.readVqiXml)
            continue;
        basic::ErrorCode error;
        std::unique_ptr<domainGeometry3D::Model> model
            = m_modelFileFormats.readVqiXml(error, paths[type], domainBim::ImportOptions(), nullptr);
        if (model && error.succeeded())
            m_pinTemplates[type] = std::move(model);
    }
}

domainGeometry3D::Model* NavigatorProject::pinTemplateModel(int type) const
{
    return type == 0 || type == 1 ? m_pinTemplates[type].get() : nullptr;
}

int NavigatorProject::createPins(const QList<model::IObject*>& targets,
    const geometry3D::Point& point, const CreateObjectOptions& options,
    QList<model::IObject*>& created, int& status)
{
    domainGeometry3D::Project* geometry = geometryProject();
    QSet<model::Element*> selected;
    geometry->collectSelected(selected);
    if (selected.size() > 1) {
        status = -1;
        return 0;
    }
    if (selected.isEmpty()) {
        status = -2;
        return 0;
    }
    auto* surface = dynamic_cast<domainGeometry3D::Surface*>(*selected.begin());
    int count = 0;
    geometry->startHierarchyReset();
    for (model::IObject* target : targets) {
        auto* container = dynamic_cast<domainGeometry3D::GeometricContainer*>(target);
        domainGeometry3D::Model* model
            = container ? geometry->findGeometryModelOfElement(container) : nullptr;
        if (!model)
            continue;
        domainGeometry3D::Surface* pin = createPin(point, surface, container, model, options);
        if (!pin)
            continue;
        m_createdPins.append(pin->id());
        model->repository().addElement(pin);
        model->metaData().markUpdated();
        created.append(pin);
        const QString& id = pin->id();
        setPinValue(*model, id, QStringLiteral("vqiComponentType"), model::DataTypeString,
            QString(), QStringLiteral("Pin"));
        setPinValue(*model, id, QStringLiteral("vqSetCreated"), model::DataTypeDateTime, QString(),
            QDateTime::currentDateTime());
        setPinValue(*model, id, QStringLiteral("PinX"), model::DataTypeDouble, "m", point.x);
        setPinValue(*model, id, QStringLiteral("PinY"), model::DataTypeDouble, "m", point.y);
        setPinValue(*model, id, QStringLiteral("PinZ"), model::DataTypeDouble, "m", point.z);
        ++count;
    }
    geometry->finishHierarchyReset();
    status = 1;
    return count;
}

domainGeometry3D::Surface* NavigatorProject::createPin(const geometry3D::Point& point,
    domainGeometry3D::Surface* surface, domainGeometry3D::GeometricContainer* container,
    domainGeometry3D::Model* model, const CreateObjectOptions& options)
{
    if (!surface || !container || !model)
        return nullptr;
    geometry3D::Point normal(0.0, 0.0, 1.0);
    if (m_view) {
        const geometry3D::Point eye = m_view->camera()->eye();
        const geometry3D::Point direction = eye - point;
        const geometry3D::Float3 towards { float(direction.x), float(direction.y),
            float(direction.z) };
        const geometry3D::Float3 facing
            = surface->normalAtPoint(point, direction.length() / 50.0, towards);
        if (facing[0] != 0.0f || facing[1] != 0.0f || facing[2] != 0.0f)
            normal = geometry3D::Point(facing[0], facing[1], facing[2]);
    }
    domainGeometry3D::Model* templates = pinTemplateModel(options.type);
    auto* shape = templates ? dynamic_cast<domainGeometry3D::Surface*>(
                      templates->repository().findElement(pinTemplateIds[options.type]))
                            : nullptr;
    if (!shape)
        return nullptr;
    auto pin = std::make_unique<domainGeometry3D::Surface>(
        container, basic::newUuidString(), QStringLiteral("Pin"));
    pin->copyGeometryFrom(shape, false);
    domainGeometry3D::Material* material
        = model->materialByNameOrCreate(pinMaterialName, QColor(0, 255, 0, 255), 0.0f);
    if (!material)
        return nullptr;
    pin->setMaterial(material);
    pin->transform(pinTransformation(point, normal, options.scale));
    const QDateTime now = QDateTime::currentDateTime();
    if (model::ObjectToObjectSet* links = geometryProject()->linkSet()) {
        links->addLink(pin.get(), surface, basic::userName(), now);
        links->addLink(surface, pin.get(), basic::userName(), now);
    }
    return pin.release();
}

void NavigatorProject::__resetMaterials()
{
    QSet<domainGeometry3D::GeometricElement*> locked;
    geometryProject()->collectLockedGeometricElements(locked);
    geometryProject()->colorSchemeModel().resetColorScheme(locked, true);
    if (m_view)
        m_view->update();
}

} // namespace orvaneCore
