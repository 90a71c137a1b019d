// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace basic {
class IProgress;
class IUserQuestions;
} // namespace basic

namespace model {
class IObjectHierarchy;
class IProject;
} // namespace model

namespace domainGeometry3D {

class ISetFileOwner;

/// What the set operations, the smart-set rules and their update work with: the project's
/// elements, values and repository, its selection-set tree, the model that shows that tree (its
/// resets are announced there; may be null), the question interface and the current progress
/// sink (both may be null). Nothing is owned.
struct SetContext
{
    model::IProject& project;
    ISetFileOwner& sets;
    model::IObjectHierarchy* selectionSetModel = nullptr;
    basic::IUserQuestions* questions = nullptr;
    basic::IProgress* progress = nullptr;
};

} // namespace domainGeometry3D
