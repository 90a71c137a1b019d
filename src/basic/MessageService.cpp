// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/MessageService.h"

namespace basic {

MessageService::MessageService()
    : QObject(nullptr)
{ }

// Function-local instances are created on first use, so emitters and listeners that run during
// static initialisation still find them, and they live until the program exits.
MessageService& visualizationMessageService()
{
    static MessageService service;
    return service;
}

MessageService& graphicsItemMessageService()
{
    static MessageService service;
    return service;
}

} // namespace basic
