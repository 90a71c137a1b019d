// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QXmlStreamWriter;

namespace basic {
class IProgress;
}

namespace domainRdbms {
class DataRDBMS;
}

namespace model {
class IContainer;
class IModel;
class IProject;
class IdIndexMapper;
} // namespace model

namespace domainBim {

class BimProject;

// What the documents and building-structure domains share when they write their side files: a
// project file that lists the models beside the project's own values, links and link rules, and
// one model file per model. Each file is written whole into place or not at all.

/// The store when it is given and its connection is open.
bool isConnectedToStore(const domainRdbms::DataRDBMS* store);

/// The texts that tell one domain's files and progress lines apart.
struct DomainFileKind
{
    /// The root element of the project file, such as "domainDocuments".
    QString projectRoot;
    /// Follows the project name: ".prjDOC.xml".
    QString projectSuffix;
    /// The root element of a model file, such as "documents".
    QString modelRoot;
    /// Follows the file number: ".modDOC.xml".
    QString modelSuffix;
    /// The translation context of the progress lines.
    const char* context = nullptr;
    /// "Write Documents model": a model kept as a record of the store.
    const char* writeToStoreText = nullptr;
    /// "Writing Documents model": a model kept in its file.
    const char* writingText = nullptr;
};

/// The project file of a domain: "xmlns:xsi", "user" and "date" on the root, the further root
/// attributes that writeRootAttributes adds, "modellist" (each model's file name chosen and
/// stored first; "db" for a model kept as a record of a connected store, then "file"), the
/// project repository, the project's links, what writeExtraSections adds and the link rules.
/// With a connected store the project is handed to it after the repository, and a code below 1
/// fails the save. 1 written, -1 not written (the earlier file stays).
int writeDomainProjectFile(BimProject& project, model::IProject& domainProject,
    const DomainFileKind& kind, const QString& folder, domainRdbms::DataRDBMS* store,
    const std::function<void(QXmlStreamWriter&)>& writeRootAttributes,
    const std::function<int(QXmlStreamWriter&)>& writeExtraSections);

/// Writes one model file under the model's project file name: 2 and nothing written when the
/// model is unchanged and the file exists; 1 written; -1 not written (the earlier file stays).
/// The root gets "xmlns:xsi", "ID" and "name"; the numbering starts with the root element's ID,
/// then every object below it, depth first; writeElements writes "elementSection"'s content.
int writeDomainModelFile(model::IModel& model, const QString& modelRoot, const QString& folder,
    const std::function<void(QXmlStreamWriter&, const model::IdIndexMapper&)>& writeElements);

/// The loop over a domain's models after its project file: a model kept as a record of a
/// connected store is written when it changed or its file is missing, then handed to the store;
/// every other model is written when it changed or its file is missing ("OK" or "ERRORS"), else
/// reported "Up to date". A model the store does not keep is logged and stays in its file.
/// 1 when all went well, else the first failing code.
int saveDomainModels(BimProject& project, model::IProject& domainProject,
    const DomainFileKind& kind, const QString& folder, domainRdbms::DataRDBMS* store,
    basic::IProgress* progress, const std::function<int(model::IModel&)>& writeModelFile);

} // namespace domainBim
