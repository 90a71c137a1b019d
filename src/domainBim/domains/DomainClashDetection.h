// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/automation/PostProcessCD.h"
#include "domainBim/domains/DomainBase.h"
#include "domainClashDetection/IClashDetectionTools.h"

#include <memory>

namespace domainClashDetection {
class ClashDetectionProject;
}

namespace domainBim {

class DataProviderClashDetection;

/// The clash-detection domain of the BIM project: its clash-detection project, data provider and
/// the post-processor of new clash results.
class DomainClashDetection : public DomainBase, public domainClashDetection::IClashDetectionTools
{
public:
    explicit DomainClashDetection(BimProject* project);
    ~DomainClashDetection() override;

    int domainType() const override;
    void clear() override;
    model::IProject* domainProject() const override;
    DataProviderBase* dataProvider() const override;
    /// A new empty model of the domain project, its root named (unless the name is empty).
    model::IModel* createModel(const QString& name) override;

    domainClashDetection::ClashDetectionProject& clashDetectionProject() const
    {
        return *m_domainProject;
    }

    PostProcessCD& postProcessor() const { return *m_postProcessor; }

    // Clash results as geometry: each call puts its new elements into a new container of the
    // geometry model "CLASHES", links them with the clashing objects and their result, and then
    // shows only the clashing objects and the result elements. An element's ID follows from the
    // two objects' IDs, so a result met again only refreshes its element.

    /// One lines element per result with intersection segments.
    void createIntersectionLines(
        const QList<domainClashDetection::ClashDetectionResultItem*>& results) override;
    /// One surface per result with clearance spaces (several spaces merged into one surface).
    void createClearanceSpaceClashes(
        const QList<domainClashDetection::ClashDetectionResultItem*>& results) override;

private:
    enum class ClashGeometry { IntersectionLines, ClearanceSpaces };
    void createClashGeometry(ClashGeometry kind,
        const QList<domainClashDetection::ClashDetectionResultItem*>& results);

    std::unique_ptr<domainClashDetection::ClashDetectionProject> m_domainProject;
    std::unique_ptr<DataProviderClashDetection> m_provider;
    std::unique_ptr<PostProcessCD> m_postProcessor;
};

} // namespace domainBim
