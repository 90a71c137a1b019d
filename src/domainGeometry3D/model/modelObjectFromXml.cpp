// SPDX-License-Identifier: GPL-3.0-or-later
// Objects of a geometry model made from a short XML text, and the default materials they take.
#include "domainGeometry3D/model/Model.h"

#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "domainGeometry3D/xml/objectXmlReaders.h"

#include "basic/ErrorCode.h"
#include "basic/strings.h"
#include "model/objects/IContainer.h"
#include "model/project/IGlobalProject.h"
#include "model/project/IProject.h"

#include <QColor>
#include <QXmlStreamReader>

namespace domainGeometry3D {

namespace {

// Element and attribute names of the object texts.
const QString surfaceElement = QStringLiteral("object3D");
const QString linesElement = QStringLiteral("objectLines");
const QString textElement = QStringLiteral("objectText");
const QString pointElement = QStringLiteral("objectPoint");
const QString genericElement = QStringLiteral("genericObject");
const QString containerElement = QStringLiteral("container");
const QString proxyElement = QStringLiteral("objectProxy");
const QString materialIdAttribute = QStringLiteral("matID");
const QString nameAttribute = QStringLiteral("name");
const QString compositeAttribute = QStringLiteral("composite");
const QString targetIdAttribute = QStringLiteral("objID");

constexpr int createdCode = 1;
constexpr int noParentCode = -1;
constexpr int nothingMadeCode = -4;
constexpr int malformedCode = -5;
constexpr int noKnownElementCode = -10;

struct DefaultMaterial
{
    QString name;
    QColor color;
};

/// The material a new drawable object takes when its text names none of the model's.
DefaultMaterial defaultMaterialOf(const QString& element)
{
    if (element == linesElement)
        return { QStringLiteral("default-mat-lines"), QColor(127, 127, 127, 255) };
    if (element == textElement)
        return { QStringLiteral("default-mat-text"), QColor(0, 0, 0, 255) };
    if (element == pointElement)
        return { QStringLiteral("default-mat-point"), QColor(127, 127, 255, 255) };
    return { QStringLiteral("default-mat"), QColor(255, 255, 255, 255) };
}

GeometricElement* readDrawable(
    const QString& element, const QString& id, model::IContainer* parent, QXmlStreamReader& reader)
{
    if (element == surfaceElement)
        return readSurfaceObject(id, parent, reader);
    if (element == linesElement)
        return readLinesObject(id, parent, reader);
    if (element == textElement)
        return readTextObject(id, parent, reader);
    return readPointObject(id, parent, reader);
}

} // namespace

model::Element* Model::addObjectFromXml(
    basic::ErrorCode& code, const QString& id, const QString& parentId, const QString& xml)
{
    code.clear();
    auto* parent = dynamic_cast<model::IContainer*>(repository().findElement(parentId));
    if (!parent) {
        code.code = noParentCode;
        return nullptr;
    }

    QXmlStreamReader reader(xml);
    model::Element* created = nullptr;
    bool knownElement = false;
    while (!created && !reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QString name = reader.qualifiedName().toString();
        const QXmlStreamAttributes attributes = reader.attributes();
        if (name == surfaceElement || name == linesElement || name == textElement
            || name == pointElement) {
            knownElement = true;
            Material* material = materialById(attributes.value(materialIdAttribute).toString());
            if (!material) {
                const DefaultMaterial fallback = defaultMaterialOf(name);
                material = materialByNameOrCreate(fallback.name, fallback.color, 0.0f);
            }
            if (GeometricElement* object = readDrawable(name, id, parent, reader)) {
                object->setMaterial(material);
                repository().addElement(object);
                created = object;
            }
        } else if (name == genericElement) {
            knownElement = true;
            created = new GenericElement(parent, id, attributes.value(nameAttribute).toString());
            repository().addElement(created);
        } else if (name == containerElement) {
            knownElement = true;
            auto* container
                = new GeometricContainer(parent, id, attributes.value(nameAttribute).toString());
            const QString composite = attributes.value(compositeAttribute).toString();
            container->setComposite(!composite.isEmpty() && basic::toBool(composite));
            repository().addElement(container);
            created = container;
        } else if (name == proxyElement) {
            knownElement = true;
            auto* proxy
                = new GeometricProxy(parent, id, attributes.value(nameAttribute).toString());
            repository().addElement(proxy);
            const QString targetId = attributes.value(targetIdAttribute).toString();
            model::Element* target = project() ? project()->findElement(targetId) : nullptr;
            if (dynamic_cast<GeometryBaseElement*>(target))
                proxy->setTarget(target);
            else
                proxy->setTargetId(targetId);
            created = proxy;
        }
    }

    if (reader.hasError()) {
        if (created) {
            // A broken text leaves nothing behind. In a project the whole project lets go of
            // the object; what no project held leaves the repository (and with it the scene)
            // and its parent here.
            const QString createdId = created->id();
            if (project() && project()->globalProject())
                project()->globalProject()->deleteElements({ created }, nullptr);
            if (repository().findElement(createdId) == created) {
                repository().removeElementProperties(createdId);
                repository().removeElement(created);
                delete created;
            }
        }
        code.code = malformedCode;
        return nullptr;
    }
    if (!created) {
        code.code = knownElement ? nothingMadeCode : noKnownElementCode;
        return nullptr;
    }
    metaData().markUpdated();
    code.code = createdCode;
    return created;
}

} // namespace domainGeometry3D
