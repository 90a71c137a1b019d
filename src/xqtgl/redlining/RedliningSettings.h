// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBrush>
#include <QMetaType>
#include <QPen>

namespace xqtgl {

/// What the redlining tools draw with: the pen, the fill and the tool. Shared as a value by the
/// redlining handler, its settings panel and scripts.
struct RedliningSettings
{
    /// The tools, as the settings panel numbers them (not the item kinds of RedliningItem).
    enum Tool {
        RectTool = 1,
        OvalTool = 2,
        LineTool = 3,
        TextTool = 4,
        FreehandTool = 5,
        EraseTool = 6,
        ArrowTool = 7,
    };

    /// A red pen of width 5, no fill, freehand drawing.
    RedliningSettings();

    bool operator==(const RedliningSettings& other) const;
    bool operator!=(const RedliningSettings& other) const { return !(*this == other); }

    QPen pen;
    QBrush brush;
    int itemType = FreehandTool;
};

} // namespace xqtgl

Q_DECLARE_METATYPE(xqtgl::RedliningSettings)
