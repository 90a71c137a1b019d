// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace orvaneCore {

/// The application window as the remote-control link drives it: the window itself, a status
/// message and the home viewpoint.
class IRemoteApp
{
public:
    virtual ~IRemoteApp() = default;
    virtual QWidget* window() = 0;
    virtual void showMessage(const QString& message) = 0;
    virtual void home() = 0;
};

} // namespace orvaneCore
