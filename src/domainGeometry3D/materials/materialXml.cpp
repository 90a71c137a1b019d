// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/materials/materialXml.h"

#include "basic/identifiers.h"
#include "domainGeometry3D/materials/Material.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace domainGeometry3D {

namespace {

const QString materialElement = QStringLiteral("material");
const QString idAttribute = QStringLiteral("ID");
const QString nameAttribute = QStringLiteral("name");
const QString diffuseElement = QStringLiteral("diff");
const QString ambientElement = QStringLiteral("amb");
const QString specularElement = QStringLiteral("spec");
const QString transparencyElement = QStringLiteral("trans");
const QString shininessElement = QStringLiteral("shin");
const QString textureElement = QStringLiteral("tex");
const QString textureFileElement = QStringLiteral("texfile");
const QString valueAttribute = QStringLiteral("v");
const QString redAttribute = QStringLiteral("r");
const QString greenAttribute = QStringLiteral("g");
const QString blueAttribute = QStringLiteral("b");
const QString alphaAttribute = QStringLiteral("a");
const QString textureFormat = QStringLiteral("png");

QString channelText(float value) { return QString::number(int(double(value) * 255.0)); }

QString fractionText(float value) { return QString::number(double(value), 'g', 6); }

void writeColor(QXmlStreamWriter& writer, const QString& element, const basic::Color4& color)
{
    writer.writeStartElement(element);
    writer.writeAttribute(redAttribute, channelText(color.red));
    writer.writeAttribute(blueAttribute, channelText(color.blue));
    writer.writeAttribute(greenAttribute, channelText(color.green));
    writer.writeAttribute(alphaAttribute, fractionText(color.alpha));
    writer.writeEndElement();
}

void writeValue(QXmlStreamWriter& writer, const QString& element, float value)
{
    writer.writeStartElement(element);
    writer.writeAttribute(valueAttribute, fractionText(value));
    writer.writeEndElement();
}

float channelValue(const QXmlStreamAttributes& attributes, const QString& name)
{
    return float(attributes.value(name).toFloat() / 255.0);
}

} // namespace

bool writeMaterialXml(const QString& id, const Material& material, QXmlStreamWriter& writer)
{
    writer.writeStartElement(materialElement);
    writer.writeAttribute(idAttribute, id);
    writer.writeAttribute(nameAttribute, material.name());
    writeColor(writer, diffuseElement, material.diffuse());
    writeColor(writer, ambientElement, material.ambient());
    writeColor(writer, specularElement, material.specular());
    writeValue(writer, transparencyElement, material.transparency());
    writeValue(writer, shininessElement, material.shininess());
    if (material.hasTexture())
        writer.writeTextElement(
            textureElement, QString::fromLatin1(material.textureData(textureFormat).toHex()));
    writer.writeEndElement();
    return true;
}

std::unique_ptr<Material> readMaterialXml(QXmlStreamReader& reader)
{
    std::unique_ptr<Material> material;
    float alpha = 1.0f;
    while (!reader.atEnd()) {
        if (reader.isEndElement() && reader.name() == materialElement)
            break;
        if (reader.isStartElement()) {
            const QStringRef name = reader.name();
            const QXmlStreamAttributes attributes = reader.attributes();
            if (name == materialElement && !material) {
                QString id = attributes.value(idAttribute).toString();
                if (id.isEmpty())
                    id = basic::newUuidString();
                material = std::make_unique<Material>(
                    nullptr, id, attributes.value(nameAttribute).toString());
            } else if (name == ambientElement || name == diffuseElement
                || name == specularElement) {
                const basic::Color4 color(channelValue(attributes, redAttribute),
                    channelValue(attributes, greenAttribute),
                    channelValue(attributes, blueAttribute), alpha);
                if (material) {
                    if (name == ambientElement)
                        material->setAmbient(color);
                    else if (name == diffuseElement)
                        material->setDiffuse(color);
                    else
                        material->setSpecular(color);
                }
            } else if (name == transparencyElement && material) {
                const float transparency = attributes.value(valueAttribute).toFloat();
                alpha = 1.0f - transparency;
                basic::Color4 ambient = material->ambient();
                ambient.alpha = alpha;
                material->setAmbient(ambient);
                basic::Color4 diffuse = material->diffuse();
                diffuse.alpha = alpha;
                material->setDiffuse(diffuse);
                material->setTransparency(transparency);
            } else if (name == shininessElement && material) {
                material->setShininess(attributes.value(valueAttribute).toFloat());
            } else if (name == textureElement) {
                reader.readNext();
                if (reader.isCharacters() && material)
                    material->loadTexture(
                        QByteArray::fromHex(reader.text().toLatin1()), textureFormat);
                continue;
            } else if (name == textureFileElement) {
                reader.readNext();
                continue;
            }
        }
        reader.readNext();
    }
    return material;
}

} // namespace domainGeometry3D
