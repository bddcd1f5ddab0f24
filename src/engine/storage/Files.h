#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Finds and reads the app's resources: under each search path in turn, first in the registered archives and then
/// in the install folder. Reading is safe from any thread.
class Files {
public:
    Files(std::string installPath, std::string writablePath);
    ~Files();

    /// Ends in "/".
    const std::string& writablePath() const;

    void setSearchPaths(std::vector<std::string> paths);
    /// Registers a zip file of the install folder, to be searched like a folder, before the others if `inFront`.
    /// Throws `FatalError` when it is missing or damaged or the password is wrong.
    void addArchive(const std::string& name, const std::string& password, bool inFront);

    /// The name with the search path under which it was found; empty when there is no such file.
    std::string fullPath(const std::string& name) const;
    /// The bytes of a file, by its name or its full path.
    std::optional<std::string> read(const std::string& name) const;
    /// The full paths of all files in the registered archives.
    std::vector<std::string> archivedFiles() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

Files& files();

} // namespace engine
