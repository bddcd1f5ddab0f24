#pragma once

#include "assets/Source.h"

#include <map>

namespace assets {

/// The content of a zip file, gathered in memory.
class Archive {
public:
    /// Throws if `name` is taken.
    void add(const std::string& name, std::string content);
    void add(Archive&& other);

    const std::map<std::string, std::string>& entries() const { return entries_; }

    /// Encrypts every entry with AES-256, and seals the whole. `file` is replaced in one step, or not at all.
    void write(const Path& file, const std::string& password) const;

private:
    std::map<std::string, std::string> entries_;
};

} // namespace assets
