// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/imports/ImportOptions.h"
#include "geometry/geometry3D/STR.h"
#include "model/repository/MetaData.h"

#include <QHash>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace basic {
class ErrorCode;
}

namespace model {
class IModel;
}

namespace domainBim {

/// One entry of the project's document list: a model that came into the project from a file or
/// was made by the project, or a property database opened into it. It keeps the model (not
/// owned; none for a database), the options of the import that made it and metadata of its
/// own, used when there is no model. Once added to the document list the entry belongs to the
/// project, whose removeModel disposes of it.
class Document
{
public:
    /// What an entry stands for.
    enum Kind {
        KindNone = 0,
        KindGeometry = 1,
        KindDatabase = 3,
        KindPointCloud = 4,
        KindSchedule = 5,
        KindBillOfQuantities = 6
    };

    explicit Document(int kind = KindNone, model::IModel* model = nullptr);

    int kind() const { return m_kind; }
    void setKind(int kind) { m_kind = kind; }
    model::IModel* model() const { return m_model; }
    void setModel(model::IModel* model) { m_model = model; }
    ImportOptions& importOptions() { return m_importOptions; }
    const ImportOptions& importOptions() const { return m_importOptions; }
    model::MetaData& ownMetaData() { return m_ownMetaData; }

    /// The model's metadata when the entry has a model, else the entry's own.
    model::MetaData* metaData();
    const model::MetaData* metaData() const;
    /// The model's name; empty without a model.
    QString displayName() const;
    /// For a schedule the ID of its root task, for any other model the model's ID; empty
    /// without a model.
    QString modelId() const;
    /// Clears the code; with a model, copies the entry's own metadata into the model's and sets
    /// the code to 1. Returns a copy of the entry's own metadata.
    model::MetaData applyMetaData(basic::ErrorCode& code);
    /// Points the entry at another file: ExportFileName becomes the absolute path; a database
    /// entry (no model, a ".db" file) counts as imported now and keeps no project file, any
    /// other counts as changed since its import (imported on 1 January 1970); ImportedBy becomes
    /// the user's name.
    void redirectFile(const QString& path);

    // What the project data file keeps with an entry.

    /// The entry is the project's default model.
    bool isDefault = false;
    /// The two link texts of a document of the customer's building information system.
    QString cadId;
    QString bisId;
    /// The model's ID and name as stored, kept while no model is attached.
    const QString& storedModelId() const { return m_storedModelId; }
    void setStoredModelId(const QString& id) { m_storedModelId = id; }
    const QString& storedModelName() const { return m_storedModelName; }
    void setStoredModelName(const QString& name) { m_storedModelName = name; }
    /// Transformations of the model's root containers by container ID, as stored.
    QHash<QString, geometry3D::STR> containerTransforms;

    // What the project files of the domains keep with an entry.

    QString storedText;
    qint64 storedNumber = 0;
    QStringList storedTexts = QStringList() << QString() << QString() << QString() << QString();
    QHash<QString, QVariant> storedValues;

private:
    QString m_storedModelId;
    QString m_storedModelName;
    int m_kind;
    model::IModel* m_model;
    ImportOptions m_importOptions;
    model::MetaData m_ownMetaData;
};

/// Whether the file name names a database file (".db" in any letter case).
bool isDatabaseFileName(const QString& fileName);

} // namespace domainBim

Q_DECLARE_METATYPE(domainBim::Document*)
