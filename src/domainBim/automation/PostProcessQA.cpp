// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/automation/PostProcessQA.h"

#include "basic/ErrorCode.h"
#include "domainQA/CheckResultWrapper.h"
#include "domainQA/ObjectCheckResult.h"
#include "domainQA/ObjectWrapperWithReference.h"
#include "model/objects/ObjectWrapper.h"

#include <QCoreApplication>

namespace domainBim {

namespace {

QObject* checkedWrapper(domainQA::ObjectCheckResult* item)
{
    model::IObject* checked = item->checkedElement();
    return checked ? new model::ObjectWrapper(nullptr, checked) : nullptr;
}

bool refuseMissingItem(basic::ErrorCode& result, domainQA::ObjectCheckResult* item)
{
    if (item)
        return false;
    result.code = -1;
    result.setMessage(
        QCoreApplication::translate("RuleEvaluatorQA", "No result item to be evaluated."));
    return true;
}

} // namespace

void PostProcessQA::run(basic::ErrorCode& result, domainQA::ObjectCheckResult* item,
    const QString& script, basic::IProgress* progress)
{
    result.clear();
    if (refuseMissingItem(result, item))
        return;
    ScriptOutcome outcome;
    if (runScript(script, progress,
            { { QStringLiteral("orvaneThis"),
                  new domainQA::ObjectWrapperWithReference(nullptr, item) },
                { QStringLiteral("orvaneChecked"), checkedWrapper(item) } },
            item->id(), true, result, outcome))
        statusMessage(successText(outcome));
}

void RuleEvaluatorQA::run(basic::ErrorCode& result, domainQA::ObjectCheckResult* item,
    const QString& script, basic::IProgress* progress)
{
    result.clear();
    if (refuseMissingItem(result, item))
        return;
    ScriptOutcome outcome;
    if (runScript(script, progress,
            { { QStringLiteral("orvaneThis"), checkedWrapper(item) },
                { QStringLiteral("orvaneResult"),
                    new domainQA::CheckResultWrapper(nullptr, item) } },
            item->id(), true, result, outcome))
        item->setScriptFailed(false);
    else if (outcome.failed)
        item->setScriptFailed(true);
}

} // namespace domainBim
