#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A zip file in memory, whose entries are decrypted as they are read. Safe from any thread.
class Archive {
public:
    /// Throws `FatalError` when the file is missing or damaged or the password is wrong. To know that, it has to
    /// decrypt every entry, unless the file is sealed (see Seal.h).
    Archive(const std::string& path, const std::string& password);
    ~Archive();

    std::vector<std::string> names() const;
    bool contains(const std::string& name) const;
    std::optional<std::string> read(const std::string& name) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace engine
