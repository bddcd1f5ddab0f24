#pragma once

#include <string>

namespace engine {

/// The calls by which a saved file becomes durable: the sync of a file or a folder, and a rename. The storage layer
/// makes them all through here, so that a test or a port can see each one as it comes, or end the run before it.
class DiskSteps {
public:
    virtual ~DiskSteps() = default;
    /// `path` names what `descriptor` is open on. Returns 0 or sets `errno`, as the system's calls do.
    virtual int sync(int descriptor, const std::string& path) const;
    virtual int rename(const std::string& from, const std::string& to) const;
};

/// Replaces the system's steps until it is called with null. The caller keeps `steps` alive.
void setDiskSteps(const DiskSteps* steps);
const DiskSteps& diskSteps();

} // namespace engine
