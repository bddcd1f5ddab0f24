#pragma once

#include "Workers.h"
#include "engine/scene/Node.h"

#include <typeinfo>
#include <unordered_map>

namespace soak {

/// Counts the visits to each screen, dialog and page.
class Places {
public:
    static std::vector<std::string> names();

    /// `tally` must have a counter for each name.
    explicit Places(Tally& tally) : tally_(tally) {}

    /// Each place among the nodes that was not there at the last look counts as visited.
    void look(const std::vector<engine::Node*>& visibleNodes);
    /// The front-most at the last look.
    const char* current() const { return present_.empty() ? "nowhere" : present_.back(); }

private:
    /// Null for a node that is no place.
    const char* nameOf(const engine::Node& node);

    Tally& tally_;
    std::unordered_map<const std::type_info*, const char*> knownTypes_;
    std::vector<const char*> present_;
};

} // namespace soak
