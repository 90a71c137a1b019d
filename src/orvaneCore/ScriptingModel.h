// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <QVector>

namespace orvaneCore {

/// One script of the project: its name and its JavaScript code.
struct ScriptEntry
{
    QString name;
    QString code;
};

/// The project's scripts, kept in the scripts folder as one ".js" file per script and the list
/// file "scriptFiles.xml", which alone decides which files are read back. GUI thread only.
class ScriptingModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ScriptingModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const QVector<ScriptEntry>& scripts() const { return m_scripts; }
    void addScript(const ScriptEntry& script);
    void removeScript(int row);
    void clear();

    /// Writes every script and the list file into the folder, made when missing. The list is
    /// written also when there are no scripts, so that deleted scripts do not come back. False
    /// when the folder cannot be made or a file cannot be written; earlier files stay intact.
    bool writeScripts(const QString& folder) const;
    /// The file names listed in the folder's "scriptFiles.xml"; empty without one.
    static QStringList readScriptFileList(const QString& folder);
    /// Replaces the scripts by those listed in the folder; unreadable files are skipped.
    void readScripts(const QString& folder);

    /// The name without the characters that file names cannot hold.
    static QString cleanScriptName(const QString& name);

private:
    QVector<ScriptEntry> m_scripts;
};

} // namespace orvaneCore
