#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// The key-value store. Each change is on the disk, whole, before its setter returns, so that neither a kill nor a
/// power cut can lose it or leave a damaged file. Safe from any thread.
class Settings {
public:
    static constexpr const char* kFileName = "settings.json";
    /// Far more than the few keys ever take. A larger file is not read.
    static constexpr std::size_t kMaxFileSize = 1 << 20;

    /// A file that can't be read whole is kept aside under another name, and replaced by the values that could be
    /// read: a value that is not an integer, a truth value or a text, or the rest of a file that breaks off. A byte
    /// order mark before the values is passed over. Throws `FatalError` when the file is a link, which is left as it
    /// is, and when it can't be read whole and can't be kept aside either, since it could then only be written over.
    explicit Settings(const std::string& folder);
    ~Settings();

    int getInt(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    bool contains(const std::string& key) const;

    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value);
    void setString(const std::string& key, const std::string& value);

    using Value = std::variant<int, bool, std::string>;
    using Changes = std::vector<std::pair<std::string, Value>>;
    /// Sets the keys with one save, for a change of the game's state that spans several: they reach the disk together
    /// or not at all.
    void set(const Changes& changes);

    /// Tries again to save the changes after a write has failed. Every other change is on the disk already. True when
    /// every change is on the disk.
    bool flush();
    /// Writes the file anew, even when every change is on the disk already, and tells whether it could: for what must
    /// not start unless a save reaches the disk now, which an earlier save can't tell when the disk has filled since.
    /// A failure is kept as that of any save.
    bool saveNow();
    /// The `errno` of the save that failed last, while the changes since are not all on the disk; 0 when they are.
    /// The values read meanwhile are the changed ones, which the next save or `flush` tries to store again.
    int failure() const;

    using Rule = std::function<bool(const std::string& key, const Value& value)>;
    /// Forgets each value that `isReadable` refuses, as one that could not be read: the file is kept aside as it
    /// was, and replaced by the values that are left. Returns the keys forgotten. Throws `FatalError` as the
    /// constructor does when the file can't be kept aside.
    std::vector<std::string> keepOnly(const Rule& isReadable);
    /// Where the file was kept aside in this run, because something in it could not be read; empty when it wasn't.
    std::string keptAs() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

Settings& settings();

} // namespace engine
