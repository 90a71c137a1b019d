// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/project/SimpleProject.h"

namespace domainGeometry3D {
class IDomainGeometry;
} // namespace domainGeometry3D

namespace domainClashDetection {

class ClashDetectionModel;
class IPostProcess;

/// The domain project of the clash detection: clash runs and their results. The post-processor that
/// runs the scripts of new clash results is not owned. GUI thread only.
class ClashDetectionProject : public model::SimpleProject
{
    Q_OBJECT

public:
    /// The further projects are not owned.
    ClashDetectionProject(model::IGlobalProject* globalProject,
        domainGeometry3D::IDomainGeometry* geometryDomain, QObject* parent = nullptr);
    ~ClashDetectionProject() override;

    /// A new empty model with a new ID, not yet added; the caller owns it until it adds it.
    ClashDetectionModel* createModel() const;

    domainGeometry3D::IDomainGeometry* geometryDomain() const { return m_geometryDomain; }

    /// The post-processor of new clash results; not owned, null for none.
    void setPostProcessor(IPostProcess* postProcessor) { m_postProcessor = postProcessor; }
    IPostProcess* postProcessor() const { return m_postProcessor; }

private:
    IPostProcess* m_postProcessor = nullptr;
    domainGeometry3D::IDomainGeometry* m_geometryDomain;
};

} // namespace domainClashDetection
