#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A zip file in memory, whose entries are decrypted as they are read. Safe from any thread.
class Archive {
public:
    /// An entry that would take more memory than this is taken for damage.
    static constexpr std::uint64_t kMaxEntrySize = 64 << 20;
    /// A file larger than this is taken for damage before a byte of it is read, as it is read whole.
    static constexpr std::size_t kMaxFileSize = 256 << 20;

    /// Throws `FatalError` when the file is missing or damaged or the password is wrong. To know that, it has to
    /// decrypt every entry, unless the file is sealed (see Seal.h).
    Archive(const std::string& path, const std::string& password);
    ~Archive();

    std::vector<std::string> names() const;
    bool contains(const std::string& name) const;
    /// Empty when there is no such entry. Throws `FatalError` when it is damaged, as only an entry of a sealed file
    /// can be found to be after the file was opened.
    std::optional<std::string> read(const std::string& name) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace engine
