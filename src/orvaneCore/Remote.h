// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace basic {
class IProgress;
}

namespace orvaneCore {

class IRemoteApp;
class NavigatorProject;

/// The local remote-control link of the running program: its instance identity and the server
/// and client ports that a local client reaches it on. For now it holds what start-up announces
/// in the run log; the transport comes with the link's commands.
class Remote : public QObject
{
    Q_OBJECT

public:
    static constexpr quint32 defaultServerPort = 45456;
    static constexpr quint32 defaultClientPort = 45455;

    /// Nothing is owned but through the parent.
    Remote(NavigatorProject* project, QObject* scriptApi, IRemoteApp* app,
        basic::IProgress* progress, QObject* parent = nullptr);

    /// Makes a new instance identity (a UUID without braces) and keeps the ports.
    void start(quint32 serverPort, quint32 clientPort);

    const QString& instanceId() const { return m_instanceId; }
    quint32 serverPort() const { return m_serverPort; }
    quint32 clientPort() const { return m_clientPort; }
    IRemoteApp* app() const { return m_app; }

private:
    NavigatorProject* m_project;
    QObject* m_scriptApi;
    IRemoteApp* m_app;
    basic::IProgress* m_progress;
    QString m_instanceId;
    quint32 m_serverPort = 0;
    quint32 m_clientPort = 0;
};

} // namespace orvaneCore
