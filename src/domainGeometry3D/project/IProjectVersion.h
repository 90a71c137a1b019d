// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace xqtgl {
class xQGLWidget;
}

namespace domainGeometry3D {

/// What the application project offers the geometry domain: the version name whose tag the
/// geometry project's scene-graph entries carry (empty for the ordinary project) and the 3D
/// view, which it attaches to the geometry project.
class IProjectVersion
{
public:
    IProjectVersion() = default;
    virtual ~IProjectVersion();
    IProjectVersion(const IProjectVersion&) = delete;
    IProjectVersion& operator=(const IProjectVersion&) = delete;

    virtual QString versionName() const = 0;
    /// The attached view; null until one is attached.
    virtual xqtgl::xQGLWidget* view() const { return m_view; }
    /// Keeps the view and hands it to the geometry project.
    virtual void attachView(xqtgl::xQGLWidget* view) = 0;

protected:
    xqtgl::xQGLWidget* m_view = nullptr;
};

} // namespace domainGeometry3D
