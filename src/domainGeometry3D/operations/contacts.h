// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

// Contacts between surfaces that rest on or against each other without cutting each other (a
// slab on a wall, a column under a beam), for clash detection and the script API. Triangles of
// the first surface are classed by where they face; pairs of triangles whose normals face each
// other (or, when asked, also the same way) within an angle are tested for touching within a
// distance tolerance.
namespace domainGeometry3D {

class Surface;

/// Location classes of the first surface's triangles, by the z of their normal; combined into
/// masks.
enum ContactLocation {
    ContactTop = 1,
    ContactBottom = 2,
    ContactSide = 4,
    ContactAnywhere = ContactTop | ContactBottom | ContactSide,
};

/// The location classes (of the mask) in which a triangle of a touches one of b within the
/// tolerance; 0 for none, an empty mask or a missing surface. Normals are candidates when they
/// face each other within the angle (degrees), and with oppositeOnly false also when they face
/// the same way within it. Without checkAll the first contact answers; with it the search goes
/// on until the whole mask is found or every triangle was tried.
int contactLocations(Surface* a, Surface* b, int locationMask, bool checkAll, double tolerance,
    double angle, bool oppositeOnly);

/// Empties the list (nothing at all for an empty mask) and appends one new surface made of the
/// regions where triangles of a in the mask's classes touch candidate triangles of b: named
/// "Contact [<a's name>]-[<b's name>]", with a fresh ID, no parent, normals, faces and display
/// edges. Nothing is appended when there is no contact or a surface is missing.
void findContacts(Surface* a, Surface* b, std::vector<std::unique_ptr<Surface>>& contacts,
    int locationMask, double tolerance, double angle, bool oppositeOnly);

} // namespace domainGeometry3D
