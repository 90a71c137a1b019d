#pragma once

namespace model {

/// A component that knows how to open some of the links the user or a script activates (for
/// example a document container of a web service). Handlers register with the global project,
/// which does not own them; a handler unregisters itself before it is destroyed.
class ILinkHandler
{
public:
    virtual ~ILinkHandler() = default;
};

} // namespace model
