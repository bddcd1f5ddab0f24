#pragma once

#include <map>
#include <string>

namespace engine {

/// The bytes of each file in a zip file, by its name there.
using Archive = std::map<std::string, std::string>;

/// Decrypts and checks every entry, so that damage shows at once and no later read has to wait for the cipher.
/// Throws `FatalError` when the file is missing or damaged or the password is wrong.
Archive unpackArchive(const std::string& path, const std::string& password);

} // namespace engine
