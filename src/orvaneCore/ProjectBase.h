// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/project/BimProject.h"
#include "domainGeometry3D/project/IProjectVersion.h"
#include "orvaneCore/AppConfig.h"

#include <QModelIndex>
#include <QStringList>

namespace orvaneCore {

/// The project-wide services of the application's project that do not depend on the running
/// application: the project information and configuration accessors, selection and visibility by
/// element ID, and the application configuration as the project sees it. The live project,
/// NavigatorProject, derives from it. GUI thread only.
class ProjectBase : public domainBim::BimProject, public domainGeometry3D::IProjectVersion
{
    Q_OBJECT

public:
    explicit ProjectBase(QObject* parent = nullptr);
    ~ProjectBase() override;

    /// The first words of the project command links.
    const QStringList& commandLinkKeys() const { return m_commandLinkKeys; }
    const AppConfig& appConfig() const { return m_appConfig; }
    /// Copies the whole configuration and hands its application settings to the BIM project.
    virtual void setApplicationConfig(const AppConfig& config);
    using domainBim::BimProject::applicationConfig;

    // The project information record.
    QString projectId() const override;
    int variantNumber() const override;
    QString numberCode() const override;
    QString shortDescription() const override;
    QString longDescription() const override;
    /// The absolute folder of the project file; empty while the project has no file name.
    QString projectDirectory() const override;
    /// The project file's complete base name; empty without a file name.
    QString projectName() const override;
    /// The operating-system user taken into the configuration at start-up.
    QString projectUser() const override;

    // The application configuration.
    /// "major.minor.patch" of the configuration, with ".build" when asked.
    QString applicationVersion(bool withBuild) const override;
    QString applicationName() const override;
    QString applicationDisplayName() const override;
    int keyboardLayout() const override;

    // Selection and visibility by element ID; all of them work without a 3D view.
    /// Unselects everything in the 3D view when there is one, then every task of the
    /// activities project.
    void clearSelection() override;
    /// Shows or hides the element in the geometry project; nothing for a null element.
    void setElementVisible(model::Element* element, bool visible) override;
    /// The element of the ID in the geometry project; nothing when it has none.
    void setElementVisibleById(const QString& id, bool visible) override;

public slots:
    /// A row of the project structure changed (first and last changed index): the model that
    /// holds the element behind the first index is marked updated; the top object of a model
    /// gives the model its name and its export file name.
    void onProjectStructureDataChanged(const QModelIndex& first, const QModelIndex& last);

private:
    QStringList m_commandLinkKeys;
    AppConfig m_appConfig;
};

} // namespace orvaneCore
