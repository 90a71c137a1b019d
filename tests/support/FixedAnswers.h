// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IUserQuestions.h"

namespace testSupport {

/// The program's fixed answers, answering yes-or-no questions yes unless told otherwise; what was
/// asked and told is recorded as "title: text".
class FixedAnswers : public basic::FixedUserQuestions
{
public:
    explicit FixedAnswers(bool answerYes = true) { yes = answerYes; }
};

} // namespace testSupport
