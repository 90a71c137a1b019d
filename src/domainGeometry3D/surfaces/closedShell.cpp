// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/surfaces/closedShell.h"

#include <QCoreApplication>
#include <QHash>

#include <map>

namespace domainGeometry3D {

namespace {

using geometry3D::IndexEdge;
using geometry3D::Point;

/// Three points closer to a line than this (as the squared length of their cross product) make
/// a degenerate seam triangle.
constexpr double collinearSquared = 1e-5 * 1e-5;

/// The far ends of the unmatched edges of each vertex, ordered by vertex so that the seam pass
/// does not depend on hashing.
using PartnerMap = std::map<int, QVector<int>>;

bool hasPair(const PartnerMap& partners, int from, int to)
{
    const auto it = partners.find(from);
    return it != partners.end() && it->second.contains(to);
}

void removePair(PartnerMap& partners, int from, int to)
{
    const auto it = partners.find(from);
    if (it == partners.end())
        return;
    it->second.removeAll(to);
    if (it->second.isEmpty())
        partners.erase(it);
}

/// Removes the unmatched edge triangles A -> B -> C -> A whose corners lie on one line.
void removeSeamTriangles(PartnerMap& partners, const std::vector<Point>& points)
{
    std::vector<int> starts;
    starts.reserve(partners.size());
    for (const auto& entry : partners)
        starts.push_back(entry.first);
    for (const int a : starts) {
        const auto itA = partners.find(a);
        if (itA == partners.end())
            continue;
        const QVector<int> partnersOfA = itA->second;
        for (const int b : partnersOfA) {
            const auto itB = partners.find(b);
            if (itB == partners.end())
                continue;
            const QVector<int> partnersOfB = itB->second;
            for (const int c : partnersOfB) {
                if (!hasPair(partners, c, a))
                    continue;
                const Point& pa = points[static_cast<std::size_t>(a)];
                const Point n = (points[static_cast<std::size_t>(b)] - pa)
                                    .cross(points[static_cast<std::size_t>(c)] - pa);
                if (n.squaredLength() < collinearSquared) {
                    removePair(partners, a, b);
                    removePair(partners, b, c);
                    removePair(partners, c, a);
                }
            }
        }
    }
}

} // namespace

bool computeClosedShell(const std::vector<Point>& points,
    const QVector<geometry3D::TriangleIndex>& triangles, int& code)
{
    if (triangles.isEmpty()) {
        code = ShellCodeNoTriangles;
        return false;
    }
    const int vertexCount = static_cast<int>(points.size());
    // Directed edges still waiting for their counterpart, with how often they wait.
    QHash<IndexEdge, int> pending;
    for (const geometry3D::TriangleIndex& t : triangles) {
        for (int k = 0; k < 3; ++k) {
            const int a = t[k];
            const int b = t[(k + 1) % 3];
            if (a < 0 || a >= vertexCount || b < 0 || b >= vertexCount) {
                code = ShellCodeMissingPoint;
                return false;
            }
            if (a == b) {
                code = ShellCodeRepeatedCorner;
                return false;
            }
            const auto reverse = pending.find(IndexEdge(b, a));
            if (reverse != pending.end()) {
                if (--reverse.value() <= 0)
                    pending.erase(reverse);
                continue;
            }
            ++pending[IndexEdge(a, b)];
        }
    }
    if (pending.isEmpty()) {
        code = ShellCodeClosed;
        return true;
    }

    PartnerMap partners;
    bool oddCount = false;
    for (auto it = pending.cbegin(); it != pending.cend(); ++it) {
        partners[it.key().first].append(it.key().second);
        oddCount = oddCount || it.value() % 2 != 0;
    }
    removeSeamTriangles(partners, points);
    if (partners.empty()) {
        code = ShellCodeEdgesTwice;
        return true;
    }
    code = oddCount ? ShellCodeUnmatchedEdge : ShellCodeEdgesTwice;
    return false;
}

QString closedShellMessage(int code)
{
    switch (code) {
    case ShellCodeClosed:
        return QCoreApplication::translate("ISolidBRep", "Closed shell");
    case ShellCodeEdgesTwice:
        return QCoreApplication::translate(
            "ISolidBRep", "Edges are contained twice, should be [AB,BA] not [AB,AB]");
    case ShellCodeUnmatchedEdge:
        return QCoreApplication::translate("ISolidBRep", "Not each edge AB has a counterpart BA");
    case ShellCodeMissingPoint:
        return QCoreApplication::translate(
            "ISolidBRep", "Missing points in triangles (null pointer)");
    case ShellCodeNoTriangles:
        return QCoreApplication::translate("ISolidBRep", "List of triangles is empty");
    case ShellCodeRepeatedCorner:
        return QCoreApplication::translate(
            "ISolidBRep", "Identical points are used in a triangle more than once");
    default:
        return QCoreApplication::translate("ISolidBRep", "Undefined Error");
    }
}

} // namespace domainGeometry3D
