// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/project/OpenProjectOptions.h"
#include "model/values/PropertyModel.h"
#include "model/values/PropertyTypeKey.h"

#include "basic/Email.h"
#include "basic/ErrorCode.h"
#include "basic/IPathProvider.h"
#include "basic/IProgressDelegate.h"

#include <QDateTime>
#include <QFont>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <memory>

class QTextDocument;

namespace model {

class Element;
class IContainerObject;
class ILinkHandler;
class IModel;
class IProject;
class IProperty;

/// One line of the project log.
struct ProjectLogEntry
{
    QString text;
    QDateTime time;
};

/// The application-wide project as the data model sees it: it holds the domain projects, knows
/// the project's folder, name and user, answers the fixed project information and the project's
/// own properties, keeps a log of project events and the registered link handlers, and removes
/// objects from the project as a whole. The application's project implements the abstract
/// operations; every domain project keeps a pointer to it.
class IGlobalProject : public basic::IPathProvider, public basic::IProgressDelegate
{
public:
    /// Registers the property types of object names and IDs and of the project information.
    IGlobalProject();
    ~IGlobalProject() override;

    /// The folder of the project file.
    QString defaultPath() const override;

    // Fixed project information.

    virtual QString projectId() const = 0;
    virtual int variantNumber() const = 0;
    virtual QString numberCode() const;
    virtual QString shortDescription() const;
    virtual QString longDescription() const;
    /// The folder of the project file; empty while the project has no file.
    virtual QString projectDirectory() const = 0;
    /// The project's name, the base of its sibling files and folders.
    virtual QString projectName() const = 0;
    virtual QString projectUser() const = 0;
    /// The version of the running program as "major.minor.patch", with ".build" when asked;
    /// the one the build gives unless the application's project knows better.
    virtual QString applicationVersion(bool withBuild) const;

    /// The application's name; the running application's unless the application's project
    /// knows better.
    virtual QString applicationName() const;
    /// The name the user sees; the application's name here.
    virtual QString applicationDisplayName() const;
    /// The configured keyboard layout; 0 here.
    virtual int keyboardLayout() const;
    /// The application's current font.
    virtual QFont applicationFont() const;

    /// The font in which views show the project's objects; the application's default font here.
    virtual QFont displayFont() const;

    /// The keys of the fixed project information ("ID", "VariantNumber", ...), then those of the
    /// project's own properties.
    virtual QList<PropertyTypeKey> projectInfoKeys() const;
    /// A copy of the value of a project information or property, owned by the caller; null when
    /// (name, dataType) is no registered type or the project has no such value. Fixed
    /// information answers only when asked with its own data type.
    virtual std::unique_ptr<IProperty> projectInfo(const QString& name, int dataType) const;
    /// The text of projectInfo (name as xs:ID for "ID", else as xs:string); empty when none.
    virtual QString projectInfoText(const QString& name) const;
    /// Empties the project's own properties and the log.
    virtual void clearProjectInfo();

    PropertyModel& projectProperties() { return m_projectProperties; }
    const PropertyModel& projectProperties() const { return m_projectProperties; }

    // Operations of the application's project.

    /// Appends the domain projects whose domain lies in the mask (0xffffff: all of them).
    virtual void domainProjects(QList<IProject*>& out, int domainMask) const = 0;
    /// The first project domainProjects lists for the mask; null when it lists none.
    virtual IProject* firstDomainProject(int domainMask) const;
    /// Called when the project is closed: empties the project's own properties and the log.
    virtual void resetProject();
    /// The selected elements of the domain projects of the mask, project by project in the
    /// order domainProjects lists them, each in tree order and once.
    virtual QList<Element*> selectedElements(int domainMask) const;
    /// The element of the ID in the first domain project of the mask that holds one; *project
    /// (when given) receives that project. Null, and a null project, when none does.
    virtual Element* findElement(
        const QString& id, int domainMask, IProject** project = nullptr) const;
    /// Removes the listed elements from the whole project (views, checks, painters, domain
    /// projects); the list comes back as the application project leaves it.
    virtual void removeElements(QList<Element*>& elements, bool flag) = 0;
    /// Takes a model out of the application's project.
    virtual void removeModel(IModel* model, bool flag) = 0;
    /// Deletes elements from the whole project: containers in the list stand for every element
    /// below them, each element counts once; every domain project takes them out (models, trees,
    /// links, repositories), then the elements taken out and their values are deleted. Elements
    /// that no project held are left alone. The sink, when given, hears "Remove elements ...",
    /// "Delete elements ..." and "Elements deleted.".
    virtual void deleteElements(const QList<Element*>& elements, basic::IProgress* progress);
    /// Selects or unselects the element of the ID in the first domain project that holds it;
    /// nothing for an unknown ID.
    virtual void setElementSelectedById(const QString& id, bool selected);
    /// Unselects everything in every domain project.
    virtual void clearSelection();
    /// Shows or hides the element in the view; nothing here, since only the application's
    /// project has a view.
    virtual void setElementVisible(Element* element, bool visible);
    /// setElementVisible for the element of the ID; nothing for an unknown ID.
    virtual void setElementVisibleById(const QString& id, bool visible);
    /// Opens a link text for the element; false when nobody opened it (always here).
    virtual bool openLink(const QString& link, const QString& elementId);
    /// Starts an object-tree reset on every domain project.
    virtual void beginHierarchyResets() = 0;
    /// Finishes the resets of beginHierarchyResets.
    virtual void endHierarchyResets() = 0;
    /// Opens a project file with the given choices, closing the open project first.
    virtual basic::ErrorCode openProjectFile(
        const QString& fileName, const OpenProjectOptions& options)
        = 0;

    // Project folders: the folder <directory>/<name>.<kind>, created when missing; empty when the
    // project has no directory or name, or when the folder cannot be created.

    QString viewpointsFolder() const;
    QString texturesFolder() const;
    QString automationFolder() const;
    QString messagesFolder() const;
    QString scriptsFolder() const;
    QString templatesFolder() const;

    /// The text of a template: the file of that name in the project's templates folder, else
    /// the embedded template of that name; empty when neither can be read or when the name
    /// would lead outside the templates folder. The document, when given, gets the file's URL as
    /// its document URL.
    virtual QString loadTemplate(const QString& fileName, QTextDocument* document) const;

    /// Appends the text with the current date and time to the project log.
    void addProjectLogEntry(const QString& text);
    QList<ProjectLogEntry> projectLog() const { return m_log; }

    /// A copy of the project's mail sender settings.
    basic::Email email() const { return m_email; }
    void setEmail(const basic::Email& email) { m_email = email; }

    /// Registers a link handler (once); the project does not own it.
    void addLinkHandler(ILinkHandler* handler);
    /// Unregisters it; true when it was registered.
    bool removeLinkHandler(ILinkHandler* handler);
    QSet<ILinkHandler*> linkHandlers() const { return m_linkHandlers; }
    /// Offers the link to the registered handlers, which may register or unregister meanwhile:
    /// the first answer of 1 (opened) or -1 (the handler's, but failed) is returned; 0 when no
    /// handler took it, and only then does the caller open the link itself.
    int dispatchLink(const QVariantMap& link);

    /// Removes the objects and everything below them from their containers inside one
    /// object-tree reset; references to objects elsewhere are deleted, elements are handed to
    /// removeElements, and those it leaves in its list come back into the set. Returns the
    /// number of references deleted plus the number of elements removeElements took out of
    /// its list.
    int removeObjects(QSet<IContainerObject*>& objects);

private:
    QString projectSubFolder(const QString& suffix) const;

    PropertyModel m_projectProperties;
    QList<ProjectLogEntry> m_log;
    basic::Email m_email;
    QSet<ILinkHandler*> m_linkHandlers;
};

} // namespace model
