// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project/IGlobalProject.h"

#include "basic/IProgress.h"
#include "basic/Version.h"
#include "model/objects/Element.h"
#include "model/objects/HierarchyProxy.h"
#include "model/objects/IContainer.h"
#include "model/project/ILinkHandler.h"
#include "model/project/IProject.h"
#include "model/repository/IModel.h"
#include "model/repository/treeWalks.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/modelKeys.h"
#include "model/values/propertyTypeRegistry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>
#include <QTextStream>
#include <QUrl>

namespace model {

namespace {

const char* const translationContext = "model::IGlobalProject";

struct ProjectInfoField
{
    const QString& name;
    int dataType;
};

/// The fixed project information in the order projectInfoKeys lists it.
const ProjectInfoField projectInfoFields[] = {
    { projectInfoIdName, DataTypeID },
    { projectInfoVariantNumberName, DataTypeLong },
    { projectInfoShortDescriptionName, DataTypeString },
    { projectInfoLongDescriptionName, DataTypeString },
    { projectInfoNumberCodeName, DataTypeString },
    { projectInfoDirectoryName, DataTypeString },
    { projectInfoUserName, DataTypeString },
    { projectInfoProjectName, DataTypeString },
};

void registerObjectType(const QString& name, int dataType, const QString& displayName)
{
    PropertyType type(dataType, name, DomainAll, QString(), false, true);
    type.setDisplayName(displayName);
    type.clearChanged();
}

/// A template name stays inside the templates folder: relative, without ".." components.
bool isInsideFolder(const QString& fileName)
{
    if (fileName.isEmpty() || QDir::isAbsolutePath(fileName) || fileName.startsWith('/')
        || fileName.startsWith('\\') || fileName.contains(':'))
        return false;
    const QStringList parts = QString(fileName).replace('\\', '/').split('/');
    return !parts.contains(QStringLiteral(".."));
}

} // namespace

IGlobalProject::IGlobalProject()
    : m_projectProperties(this)
{
    registerObjectType(objectNamePropertyName, DataTypeString,
        QCoreApplication::translate(translationContext, "Name"));
    registerObjectType(
        objectIdPropertyName, DataTypeID, QCoreApplication::translate(translationContext, "ID"));
    for (const ProjectInfoField& field : projectInfoFields)
        PropertyType(field.dataType, field.name, DomainAll, QString(), false, true);
}

// Link handlers belong to the components that registered them (document containers among them),
// so they are not deleted here.
IGlobalProject::~IGlobalProject() = default;

QString IGlobalProject::defaultPath() const { return projectDirectory(); }

QString IGlobalProject::applicationVersion(bool withBuild) const
{
    return basic::programVersion().toString(withBuild);
}

QString IGlobalProject::numberCode() const { return QString(); }

QString IGlobalProject::shortDescription() const { return QString(); }

QString IGlobalProject::longDescription() const { return QString(); }

QFont IGlobalProject::displayFont() const { return QFont(); }

QString IGlobalProject::applicationName() const { return QCoreApplication::applicationName(); }

QString IGlobalProject::applicationDisplayName() const { return applicationName(); }

int IGlobalProject::keyboardLayout() const { return 0; }

QFont IGlobalProject::applicationFont() const { return QGuiApplication::font(); }

void IGlobalProject::setElementSelectedById(const QString& id, bool selected)
{
    IProject* project = nullptr;
    Element* element = findElement(id, DomainAll, &project);
    if (element && project)
        project->setSelected(QList<Element*> { element }, selected);
}

void IGlobalProject::clearSelection()
{
    QList<IProject*> projects;
    domainProjects(projects, DomainAll);
    for (IProject* project : projects)
        project->setAllSelected(false);
}

void IGlobalProject::setElementVisible(Element*, bool) { }

void IGlobalProject::setElementVisibleById(const QString& id, bool visible)
{
    if (Element* element = findElement(id, DomainAll))
        setElementVisible(element, visible);
}

bool IGlobalProject::openLink(const QString&, const QString&) { return false; }

QList<PropertyTypeKey> IGlobalProject::projectInfoKeys() const
{
    QList<PropertyTypeKey> keys;
    for (const ProjectInfoField& field : projectInfoFields)
        keys.append(PropertyTypeKey(field.name, field.dataType));
    keys.append(m_projectProperties.keys());
    return keys;
}

std::unique_ptr<IProperty> IGlobalProject::projectInfo(const QString& name, int dataType) const
{
    const PropertyType* type = findPropertyTypeByName(name, dataType);
    if (!type)
        return nullptr;
    for (const ProjectInfoField& field : projectInfoFields) {
        if (field.name != name || field.dataType != dataType)
            continue;
        QVariant value;
        if (name == projectInfoIdName)
            value = projectId();
        else if (name == projectInfoVariantNumberName)
            value = qlonglong(variantNumber());
        else if (name == projectInfoShortDescriptionName)
            value = shortDescription();
        else if (name == projectInfoLongDescriptionName)
            value = longDescription();
        else if (name == projectInfoNumberCodeName)
            value = numberCode();
        else if (name == projectInfoDirectoryName)
            value = projectDirectory();
        else if (name == projectInfoUserName)
            value = projectUser();
        else
            value = projectName();
        return std::unique_ptr<IProperty>(type->createValue(value));
    }
    const IProperty* value = m_projectProperties.value(name, dataType);
    return std::unique_ptr<IProperty>(value ? value->clone() : nullptr);
}

QString IGlobalProject::projectInfoText(const QString& name) const
{
    const std::unique_ptr<IProperty> value
        = projectInfo(name, name == projectInfoIdName ? DataTypeID : DataTypeString);
    return value ? value->text() : QString();
}

void IGlobalProject::clearProjectInfo()
{
    m_projectProperties.clear();
    m_log.clear();
}

QString IGlobalProject::projectSubFolder(const QString& suffix) const
{
    const QString directory = projectDirectory();
    const QString name = projectName();
    if (directory.isEmpty() || name.isEmpty())
        return QString();
    const QString path = directory + QLatin1Char('/') + name + suffix;
    return QDir().mkpath(path) ? path : QString();
}

QString IGlobalProject::viewpointsFolder() const
{
    return projectSubFolder(QStringLiteral(".viewpoints"));
}

QString IGlobalProject::texturesFolder() const
{
    return projectSubFolder(QStringLiteral(".textures"));
}

QString IGlobalProject::automationFolder() const
{
    return projectSubFolder(QStringLiteral(".automation"));
}

QString IGlobalProject::messagesFolder() const
{
    return projectSubFolder(QStringLiteral(".messages"));
}

QString IGlobalProject::scriptsFolder() const
{
    return projectSubFolder(QStringLiteral(".scripts"));
}

QString IGlobalProject::templatesFolder() const
{
    return projectSubFolder(QStringLiteral(".templates"));
}

QString IGlobalProject::loadTemplate(const QString& fileName, QTextDocument* document) const
{
    // Template names can come from project files; they must not reach files elsewhere.
    if (!isInsideFolder(fileName))
        return QString();
    const QString directory = projectDirectory();
    const QString name = projectName();
    QString path;
    QUrl url;
    if (!directory.isEmpty() && !name.isEmpty()) {
        path = directory + QLatin1Char('/') + name + QStringLiteral(".templates/") + fileName;
        url = QUrl::fromLocalFile(path);
    }
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        path = QStringLiteral(":/templates/Resources/templates/") + fileName;
        url = QUrl(QStringLiteral("qrc") + path);
    }
    if (document)
        document->setMetaInformation(QTextDocument::DocumentUrl, url.toString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    return stream.readAll();
}

IProject* IGlobalProject::firstDomainProject(int domainMask) const
{
    QList<IProject*> projects;
    domainProjects(projects, domainMask);
    return projects.isEmpty() ? nullptr : projects.first();
}

void IGlobalProject::resetProject() { clearProjectInfo(); }

QList<Element*> IGlobalProject::selectedElements(int domainMask) const
{
    QList<IProject*> projects;
    domainProjects(projects, domainMask);
    QList<Element*> selected;
    QSet<Element*> seen;
    for (IProject* project : qAsConst(projects)) {
        QList<Element*> inProject;
        project->collectSelectedIn(project->hierarchyRoot(), inProject);
        // An element shown through references as well is still one element.
        for (Element* element : qAsConst(inProject)) {
            if (!seen.contains(element)) {
                seen.insert(element);
                selected.append(element);
            }
        }
    }
    return selected;
}

Element* IGlobalProject::findElement(const QString& id, int domainMask, IProject** project) const
{
    if (project)
        *project = nullptr;
    QList<IProject*> projects;
    domainProjects(projects, domainMask);
    for (IProject* candidate : qAsConst(projects)) {
        if (Element* element = candidate->findElement(id)) {
            if (project)
                *project = candidate;
            return element;
        }
    }
    return nullptr;
}

void IGlobalProject::addProjectLogEntry(const QString& text)
{
    m_log.append({ text, QDateTime::currentDateTime() });
}

void IGlobalProject::addLinkHandler(ILinkHandler* handler)
{
    if (handler)
        m_linkHandlers.insert(handler);
}

bool IGlobalProject::removeLinkHandler(ILinkHandler* handler)
{
    return m_linkHandlers.remove(handler);
}

int IGlobalProject::dispatchLink(const QVariantMap& link)
{
    // A copy: a handler may register or unregister handlers while it handles the link.
    const QSet<ILinkHandler*> handlers = m_linkHandlers;
    for (ILinkHandler* handler : handlers) {
        if (!m_linkHandlers.contains(handler))
            continue;
        const int answer = handler->handleLink(link);
        if (answer == 1 || answer == -1)
            return answer;
    }
    return 0;
}

void IGlobalProject::deleteElements(const QList<Element*>& elements, basic::IProgress* progress)
{
    QList<IProject*> projects;
    domainProjects(projects, 0xffffff);
    QSet<Element*> roots;
    for (IProject* project : qAsConst(projects)) {
        for (IModel* model : project->models()) {
            if (Element* root = model->rootElement())
                roots.insert(root);
        }
    }

    // A model's root belongs to its model: it stands for what lies below it, as a container
    // does, and is never deleted here.
    QList<IObject*> objects;
    QSet<Element*> listed;
    const auto add = [&objects, &listed, &roots](Element* element) {
        if (element && !roots.contains(element) && !listed.contains(element)) {
            listed.insert(element);
            objects.append(element);
        }
    };
    for (Element* element : elements) {
        add(element);
        if (auto* container = dynamic_cast<IContainer*>(element)) {
            QList<IContainerObject*> below;
            collectContainerObjects(container, below, 0);
            for (IContainerObject* member : qAsConst(below))
                add(dynamic_cast<Element*>(member));
        }
    }

    const auto tell = [progress](const char* text) {
        if (progress)
            progress->message(QCoreApplication::translate("model", text));
    };
    tell("Remove elements ...");
    QSet<Element*> removed;
    QHash<QString, QSet<IProperty*>> taken;
    for (IProject* project : qAsConst(projects))
        project->deleteObjects(objects, removed, taken, progress);
    tell("Delete elements ...");
    QSet<IProperty*> values;
    for (const QSet<IProperty*>& set : qAsConst(taken))
        values.unite(set);
    qDeleteAll(values);
    // Each element detaches itself from its parent and its children from itself, so the order
    // does not matter.
    qDeleteAll(removed);
    tell("Elements deleted.");
}

int IGlobalProject::removeObjects(QSet<IContainerObject*>& objects)
{
    const QSet<IContainerObject*> listed = objects;
    for (IContainerObject* member : listed) {
        if (auto* container = dynamic_cast<IContainer*>(member)) {
            QList<IContainerObject*> below;
            collectContainerObjects(container, below, 0);
            for (IContainerObject* child : qAsConst(below))
                objects.insert(child);
        }
    }
    objects.remove(nullptr);

    beginHierarchyResets();
    QList<Element*> elements;
    QList<HierarchyProxy*> proxies;
    const QSet<IContainerObject*> members = objects;
    for (IContainerObject* member : members) {
        if (IContainer* parent = member->parent())
            parent->removeChild(member);
        if (auto* element = dynamic_cast<Element*>(member)) {
            elements.append(element);
            objects.remove(member);
        } else if (auto* proxy = dynamic_cast<HierarchyProxy*>(member)) {
            proxies.append(proxy);
            objects.remove(member);
        }
    }
    endHierarchyResets();

    qDeleteAll(proxies);
    const int before = elements.size();
    removeElements(elements, false);
    const int after = elements.size();
    for (Element* element : qAsConst(elements))
        objects.insert(element);
    return proxies.size() + before - after;
}

} // namespace model
