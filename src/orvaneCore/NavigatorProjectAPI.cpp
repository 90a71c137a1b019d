// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/NavigatorProjectAPI.h"

#include "orvaneCore/NavigatorProject.h"

namespace orvaneCore {

NavigatorProjectAPI::NavigatorProjectAPI(NavigatorProject* project, QObject* parent)
    : QObject(parent)
    , m_project(project)
{
    setObjectName(QStringLiteral("NavigatorProjectAPI"));
}

NavigatorProjectAPI::~NavigatorProjectAPI() = default;

NavigatorProject* NavigatorProjectAPI::project() const { return m_project; }

} // namespace orvaneCore
