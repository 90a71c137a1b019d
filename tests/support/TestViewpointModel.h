// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/view/IViewpointQuestions.h"
#include "xqtgl/view/xQGLView.h"
#include "xqtgl/view/xQGLViewModel.h"

#include <QDateTime>
#include <QList>
#include <QPixmap>
#include <QStringList>

namespace xqtgl {

/// A viewpoint model that keeps the images it is asked to write and counts the element sets it
/// is asked to store.
class TestViewpointModel : public xQGLViewModel
{
public:
    bool writeViewpointImage(const QString& viewpointId, const QPixmap& image) override
    {
        writtenImageIds.append(viewpointId);
        writtenImages.append(image);
        return true;
    }
    void storeViewpointElements(xQGLView* viewpoint) override { storedElements.append(viewpoint); }

    /// A new viewpoint of that name added to the model.
    xQGLView* add(const QString& name)
    {
        auto* viewpoint = new xQGLView(name + QStringLiteral("-id"), QStringLiteral("tester"),
            QDateTime(QDate(2026, 1, 2), QTime(3, 4)));
        viewpoint->setName(name);
        addViewpoint(0, viewpoint);
        return viewpoint;
    }

    QStringList names() const
    {
        QStringList result;
        for (const xQGLView* viewpoint : viewpoints())
            result.append(viewpoint->name());
        return result;
    }

    QStringList writtenImageIds;
    QList<QPixmap> writtenImages;
    QList<xQGLView*> storedElements;
};

/// Answers the view's viewpoint questions with fixed replies and counts them.
class FixedViewpointQuestions : public IViewpointQuestions
{
public:
    bool askNewViewpoint(QWidget*, NewViewpoint& choice) override
    {
        ++namesAsked;
        offeredDimensioning = choice.offerDimensioning;
        if (cancel)
            return false;
        choice = answer;
        return true;
    }
    bool askOverwrite(QWidget*, const QString&, const QString& text) override
    {
        overwriteTexts.append(text);
        return overwrite;
    }

    NewViewpoint answer;
    bool cancel = false;
    bool overwrite = true;
    int namesAsked = 0;
    bool offeredDimensioning = false;
    QStringList overwriteTexts;
};

} // namespace xqtgl
