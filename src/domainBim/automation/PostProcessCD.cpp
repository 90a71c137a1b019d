// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/automation/PostProcessCD.h"

#include "basic/ErrorCode.h"
#include "domainClashDetection/ClashDetectionResultItem.h"
#include "model/objects/ObjectWrapper.h"

namespace domainBim {

void PostProcessCD::run(basic::ErrorCode& result,
    domainClashDetection::ClashDetectionResultItem* item, const QString& script,
    basic::IProgress* progress)
{
    if (script.trimmed().isEmpty()) {
        result.code = 1;
        return;
    }
    result.clear();
    model::IObject* left = item ? item->leftObject() : nullptr;
    model::IObject* right = item ? item->rightObject() : nullptr;
    ScriptOutcome outcome;
    if (runScript(script, progress,
            { { QStringLiteral("orvaneThis"), new model::ObjectWrapper(nullptr, item) },
                { QStringLiteral("orvaneLeft"),
                    left ? new model::ObjectWrapper(nullptr, left) : nullptr },
                { QStringLiteral("orvaneRight"), new model::ObjectWrapper(nullptr, right) } },
            item ? item->id() : QString(), false, result, outcome))
        statusMessage(successText(outcome));
}

} // namespace domainBim
