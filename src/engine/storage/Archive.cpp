#include "engine/storage/Archive.h"

#include "engine/system/FatalError.h"
#include "engine/system/Owned.h"

#include <zip.h>

#include <array>

namespace engine {
namespace {

[[noreturn]] void fail(const std::string& path, int zipError) {
    switch (zipError) {
    case ZIP_ER_NOENT:
        throw FatalError("the archive " + path + " is missing");
    case ZIP_ER_OPEN:
        throw FatalError("the archive " + path + " can't be read");
    case ZIP_ER_WRONGPASSWD:
    case ZIP_ER_NOPASSWD:
        throw FatalError("the password for the archive " + path + " is wrong");
    default:
        throw FatalError("the archive " + path + " is damaged");
    }
}

std::string readEntry(zip_t* zip, zip_int64_t index, const std::string& path) {
    const Owned<zip_file_t, zip_fclose> entry(zip_fopen_index(zip, index, 0));
    if (!entry)
        fail(path, zip_error_code_zip(zip_get_error(zip)));

    // The checksum is only compared by the read that finds the end.
    std::string bytes;
    std::array<char, 65536> block;
    while (const zip_int64_t count = zip_fread(entry.get(), block.data(), block.size())) {
        if (count < 0)
            fail(path, ZIP_ER_READ);
        bytes.append(block.data(), count);
    }
    bytes.shrink_to_fit();
    return bytes;
}

} // namespace

Archive unpackArchive(const std::string& path, const std::string& password) {
    int error = ZIP_ER_OK;
    const Owned<zip_t, zip_discard> zip(zip_open(path.c_str(), ZIP_RDONLY, &error));
    if (!zip)
        fail(path, error);
    if (!password.empty())
        zip_set_default_password(zip.get(), password.c_str());

    Archive archive;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(zip.get(), index, 0);
        if (name && !std::string_view(name).ends_with('/'))
            archive.emplace(name, readEntry(zip.get(), index, path));
    }
    if (archive.empty())
        fail(path, ZIP_ER_NOZIP);
    return archive;
}

} // namespace engine
