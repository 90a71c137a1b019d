// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace basic {

/// A signal hub without state: components that do not know each other announce changes through
/// a well-known instance and listen to it. The service keeps no list and no value of its own.
class MessageService : public QObject
{
    Q_OBJECT

public:
    MessageService();

signals:
    void message(const QString& text);
    void warning(const QString& text);
    void error(const QString& text);
    void ping();
    /// Carries an object pointer that the service does not own.
    void ptr(void* object);
    void value(double number);
};

/// Announces changes of the 3D view's global visualisation mode with the message
/// "visModeChanged"; listeners read the mode themselves.
MessageService& visualizationMessageService();
/// Announces, through ptr, the element whose scene-graph entry changed its selection state.
MessageService& graphicsItemMessageService();

} // namespace basic
