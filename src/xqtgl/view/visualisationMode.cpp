// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/view/visualisationMode.h"

#include "basic/MessageService.h"

namespace xqtgl {

namespace {

int& storedMode()
{
    static int mode = 0;
    return mode;
}

} // namespace

int visualisationMode() { return storedMode(); }

void setVisualisationMode(int mode)
{
    if (storedMode() == mode)
        return;
    storedMode() = mode;
    emit basic::visualizationMessageService().message(visModeChangedMessage);
}

} // namespace xqtgl
