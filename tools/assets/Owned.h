#pragma once

#include <memory>

namespace assets {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

/// A C library's handle, which is given to `release` in the end.
template <typename Handle, auto release>
using Owned = std::unique_ptr<Handle, Releaser<release>>;

} // namespace assets
