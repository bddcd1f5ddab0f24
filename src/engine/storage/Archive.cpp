#include "engine/storage/Archive.h"

#include "engine/storage/Disk.h"
#include "engine/storage/Seal.h"
#include "engine/system/FatalError.h"
#include "engine/system/Owned.h"

#include <zip.h>

#include <array>
#include <functional>
#include <map>
#include <mutex>

namespace engine {
namespace {

using Zip = Owned<zip_t, zip_discard>;

/// Null when the bytes are no zip file. They must outlive it.
Zip openZip(const std::string& bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Zip zip(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!zip)
        zip_source_free(source);
    return zip;
}

/// Hands the entry's bytes to `take` block by block, and tells whether they were whole and as many as the archive's
/// directory says.
bool readEntry(zip_t* zip, zip_int64_t index, const std::function<void(std::string_view)>& take) {
    zip_stat_t stat;
    if (zip_stat_index(zip, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return false;
    const Owned<zip_file_t, zip_fclose> entry(zip_fopen_index(zip, index, 0));
    if (!entry)
        return false;

    // The checksum is only compared by the read that finds the end. Bytes beyond the size are damage, and are never
    // inflated far: a small entry may inflate to gigabytes.
    std::array<char, 65536> block;
    zip_uint64_t total = 0;
    while (const zip_int64_t count = zip_fread(entry.get(), block.data(), block.size())) {
        if (count < 0 || (total += count) > stat.size)
            return false;
        take({block.data(), static_cast<std::size_t>(count)});
    }
    return total == stat.size;
}

} // namespace

struct Archive::State {
    std::string path;
    std::string file;
    Zip zip;
    std::map<std::string, zip_int64_t> indices;
    std::mutex mutex;

    [[noreturn]] void fail(const std::string& why) const { throw FatalError("the archive " + path + " " + why); }

    void listEntries() {
        const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
        for (zip_int64_t index = 0; index < count; ++index) {
            const char* name = zip_get_name(zip.get(), index, 0);
            if (!name || std::string_view(name).ends_with('/'))
                continue;
            // Known from the directory alone, before a byte is inflated.
            if (zip_stat_t stat; zip_stat_index(zip.get(), index, 0, &stat) != 0 || stat.size > kMaxEntrySize)
                fail("is damaged: its entry " + std::string(name) + " is too large");
            indices.emplace(name, index);
        }
    }

    /// A sealed file is undamaged, so one entry is enough to try the password on.
    bool isReadable() const {
        const bool sealed = seal::isIntact(file);
        for (const auto& [name, index] : indices) {
            if (!readEntry(zip.get(), index, [](std::string_view) {}))
                return false;
            if (sealed)
                break;
        }
        return !indices.empty();
    }
};

Archive::Archive(const std::string& path, const std::string& password) : state_(std::make_unique<State>()) {
    state_->path = path;
    std::string failure;
    std::optional<std::string> file = readFile(path, kMaxFileSize, &failure);
    if (!file)
        state_->fail(failure);
    state_->file = std::move(*file);
    state_->zip = openZip(state_->file);
    if (zip_t* zip = state_->zip.get()) {
        if (!password.empty())
            zip_set_default_password(zip, password.c_str());
        state_->listEntries();
        if (state_->isReadable())
            return;
        if (const int error = zip_error_code_zip(zip_get_error(zip));
            error == ZIP_ER_WRONGPASSWD || error == ZIP_ER_NOPASSWD)
            throw FatalError("the password for the archive " + path + " is wrong");
    }
    state_->fail("is damaged");
}

Archive::~Archive() = default;

std::vector<std::string> Archive::names() const {
    std::vector<std::string> names;
    for (const auto& [name, index] : state_->indices)
        names.push_back(name);
    return names;
}

bool Archive::contains(const std::string& name) const {
    return state_->indices.contains(name);
}

std::optional<std::string> Archive::read(const std::string& name) const {
    const auto entry = state_->indices.find(name);
    if (entry == state_->indices.end())
        return std::nullopt;
    const std::scoped_lock lock(state_->mutex);
    std::string bytes;
    if (!readEntry(state_->zip.get(), entry->second, [&bytes](std::string_view block) { bytes += block; }))
        state_->fail("is damaged");
    return bytes;
}

} // namespace engine
