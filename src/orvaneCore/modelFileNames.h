// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>

namespace model {
class MetaData;
}

namespace orvaneCore {

/// The names of the files that the objects of one project use in its folder, compared without
/// letter case since the project folder may live on a file system that ignores it. A name
/// derived from a source file or a short hash can meet one that is taken already; the next
/// free name is chosen then.
class ProjectFileNames
{
public:
    bool contains(const QString& name) const { return m_names.contains(name.toLower()); }
    void insert(const QString& name) { m_names.insert(name.toLower()); }
    /// The name when it is free, else the first free one of stem + "~" + n + rest, n = 1, 2, ...
    /// The chosen name is taken.
    QString take(const QString& stem, const QString& rest);

private:
    QSet<QString> m_names;
};

/// The suffix of a model's file: "vqls" or "lsdb" for a point cloud, else "vqb", "vq2" or
/// "vqixml" by the format, or "geodb"; a model kept in the relational store (link kind 3) keeps
/// it only while the store is connected, else its record ID is cleared and it gets a file.
QString modelFileSuffix(model::MetaData& metaData, bool pointCloud, int format, bool storeConnected);

/// Names the model's file before a save: the source file's complete base name + ".orvane." +
/// suffix for a model without a file (only "." + suffix when that base name ends in ".orvane"),
/// else the complete base name of its file + "." + suffix; the next free name when another
/// object of the project uses that one. A model whose name changes is marked for writing.
void assignModelFileName(model::MetaData& metaData, bool pointCloud, int format,
    bool storeConnected, ProjectFileNames& used);

} // namespace orvaneCore
