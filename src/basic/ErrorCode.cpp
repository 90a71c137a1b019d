// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/ErrorCode.h"

namespace basic {

void ErrorCode::clear()
{
    code = 0;
    m_message.clear();
}

QString ErrorCode::message() const { return m_message; }

} // namespace basic
