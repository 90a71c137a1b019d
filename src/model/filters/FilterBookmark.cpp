// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/FilterBookmark.h"

namespace model {

QSet<IContainerObject*> FilterBookmark::matchingElements(const QSet<IContainerObject*>& candidates,
    const FilterBookmark& bookmark, IProject* project, double tolerance)
{
    if (!project)
        return candidates;
    QSet<IContainerObject*> result;
    for (int i = 0; i < bookmark.filters().size(); ++i) {
        // Each filter narrows what the previous one left.
        result = Filter::filterElements(
            i == 0 ? candidates : result, bookmark.filters().at(i), project, tolerance);
        if (result.isEmpty())
            break;
    }
    return result;
}

} // namespace model
