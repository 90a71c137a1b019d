// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

namespace basic {
class IProgress;
}

namespace domainGeometry3D {

class ColorScheme;

/// Keeps one colour scheme of the colour-scheme list up to date from data outside the geometry
/// project (the colouring of another domain, for instance). The source owns its scheme, whose
/// name is the source's name; the list refreshes the scheme before it applies it, refuses to
/// delete it and leaves it alive when the project is cleared.
class ColorSchemeSource
{
public:
    explicit ColorSchemeSource(std::unique_ptr<ColorScheme> scheme);
    virtual ~ColorSchemeSource();
    ColorSchemeSource(const ColorSchemeSource&) = delete;
    ColorSchemeSource& operator=(const ColorSchemeSource&) = delete;

    ColorScheme* scheme() const { return m_scheme.get(); }
    /// Recomputes the scheme's mappings; the progress sink may be null.
    virtual void refresh(basic::IProgress* progress) = 0;

private:
    std::unique_ptr<ColorScheme> m_scheme;
};

} // namespace domainGeometry3D
