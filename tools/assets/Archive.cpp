/*
 * Gathers named contents in memory and writes them as one encrypted, sealed zip. write() builds a
 * draft beside the target, lets libzip finish it, seals it and only then renames it over the
 * target, so a failure before the rename leaves the old file as it was.
 */
#include "assets/Archive.h"

#include "engine/storage/Seal.h"
#include "engine/system/Owned.h"

#include <zip.h>

#include <fstream>

namespace assets {
namespace {

constexpr int kDeflateLevel = 6;

bool addEntry(zip_t* zip, const std::string& name, const std::string& content, const std::string& password) {
    // The last argument, 0, leaves the buffer with the caller. libzip reads it as late as
    // zip_close(), so `content` must live until then, as the entries of the archive do.
    zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
    const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // libzip takes over the source only when the entry is added, so after a failure it is
        // still ours to free.
        zip_source_free(source);
        return false;
    }
    // PNG and MP3 data is compressed already, and deflating it again would gain next to nothing.
    const bool compressed = name.ends_with(".png") || name.ends_with(".mp3");
    return zip_set_file_compression(zip, index, compressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, kDeflateLevel) == 0 &&
           zip_file_set_encryption(zip, index, ZIP_EM_AES_256, password.c_str()) == 0;
}

/// Writes the seal over the comment that keeps its place.
void seal(const Path& file) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(stream), {});
    // The archive comment is the last thing in a zip, so the placeholder is the final kLength
    // bytes.
    stream.seekp(-static_cast<std::streamoff>(engine::seal::kLength), std::ios::end);
    if (!stream || !(stream << engine::seal::of(bytes) << std::flush))
        throw std::runtime_error("cannot seal " + file.string());
}

} // namespace

void Archive::add(const std::string& name, std::string content) {
    if (!entries_.emplace(name, std::move(content)).second)
        throw std::runtime_error("two sources make " + name);
}

void Archive::add(Archive&& other) {
    for (auto& [name, content] : other.entries_)
        add(name, std::move(content));
}

void Archive::write(const Path& file, const std::string& password) const {
    const Path draft = file.string() + ".new";
    engine::Owned<zip_t, zip_discard> zip(zip_open(draft.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr));
    if (!zip)
        throw std::runtime_error("cannot create " + file.string());
    for (const auto& [name, content] : entries_)
        if (!addEntry(zip.get(), name, content, password))
            throw std::runtime_error(name + ": " + zip_strerror(zip.get()));
    zip_set_archive_comment(zip.get(), std::string(engine::seal::kLength, '0').c_str(), engine::seal::kLength);

    // libzip frees the handle only when it succeeds.
    if (zip_close(zip.get()) != 0)
        throw std::runtime_error(file.string() + ": " + zip_strerror(zip.get()));
    // The handle is gone after a successful close, and the owner must not discard it again.
    static_cast<void>(zip.release());
    seal(draft);
    std::filesystem::rename(draft, file);
}

} // namespace assets
