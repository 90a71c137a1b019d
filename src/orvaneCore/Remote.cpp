// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/Remote.h"

#include <QUuid>

namespace orvaneCore {

Remote::Remote(NavigatorProject* project, QObject* scriptApi, IRemoteApp* app,
    basic::IProgress* progress, QObject* parent)
    : QObject(parent)
    , m_project(project)
    , m_scriptApi(scriptApi)
    , m_app(app)
    , m_progress(progress)
{ }

void Remote::start(quint32 serverPort, quint32 clientPort)
{
    m_instanceId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_serverPort = serverPort;
    m_clientPort = clientPort;
}

} // namespace orvaneCore
