// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IProgressDelegate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace model {
class Element;
}

namespace domainGeometry3D {
class Model;
class Project;
} // namespace domainGeometry3D

namespace domainBim {

class ObjectSelector;

/// Cleans up a freshly imported model with a chain of object tools (merging, deleting) read
/// from the configuration file "ConfigImport.<name>.xml" ("ConfigImport.xml" without a name),
/// looked for in the program's folder first, then in the user's data folder. Without a
/// configuration the chain is empty and running it does nothing. GUI thread only.
class PostProcessor : public basic::IProgressDelegate
{
public:
    /// Reads the configuration of the name from the program's folder or the user's data folder.
    /// The project (not owned) answers property lookups and receives the removals.
    PostProcessor(domainGeometry3D::Project* project, const QString& configName);
    ~PostProcessor() override;

    /// The configuration's file name, with its leading slash: "/ConfigImport.dwf.xml".
    static QString configFileName(const QString& configName);
    /// Reads the configuration from the first of the folders (in the order given) whose file
    /// reads without error; replaces the tools read before. True when one was read.
    bool loadConfiguration(const QStringList& folders);
    /// Appends the tools of the file's "postprocess" element. False when the file cannot be
    /// opened or is not well-formed XML; the error is shown through the project's questions
    /// interface and the tools read before the error stay.
    bool readConfiguration(const QString& path);

    /// Registers the sink with the processor and every tool.
    void pushProgress(basic::IProgress* sink) override;
    /// The model to treat (null: the project's geometry models). Its values answer the rules'
    /// lookups through the project until the model is set to null again.
    void setModel(domainGeometry3D::Model* model);
    /// The geometric elements directly below the root containers and below every container
    /// under them, of the model or else of every geometry model of the project.
    QList<model::Element*> collectElements() const;
    /// Runs the tools in order, each on the elements as the tools before it left them; true when
    /// every tool did something.
    bool run(bool useRules);
    /// One line per tool, rule group and rule, for the import dialog.
    QStringList describe() const;

    const QString& configFile() const { return m_configFile; }
    const QString& configName() const { return m_configName; }
    const std::vector<std::unique_ptr<ObjectSelector>>& tools() const { return m_tools; }
    /// The text of the last configuration error; empty when none.
    const QString& errorText() const { return m_errorText; }

private:
    domainGeometry3D::Project* m_project;
    domainGeometry3D::Model* m_model = nullptr;
    std::vector<std::unique_ptr<ObjectSelector>> m_tools;
    QString m_configFile;
    QString m_configName;
    QString m_errorText;
};

} // namespace domainBim
