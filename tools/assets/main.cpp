// quillora-assets: makes Resources.zip from the sources under assets/.

#include "assets/Packer.h"

#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

std::string readPassword(const assets::Path& configFile) {
    rapidjson::Document config;
    config.Parse(assets::readFile(configFile).c_str());
    if (!config.HasParseError() && config.IsObject()) {
        const auto password = config.FindMember("archivePassword");
        if (password != config.MemberEnd() && password->value.IsString() && password->value.GetStringLength() > 0)
            return password->value.GetString();
    }
    throw std::runtime_error(configFile.string() + ": expected a JSON object with an \"archivePassword\"");
}

} // namespace

/// The entries that the game can't start without, as the items of a C++ list: all but the sounds, whose absence it
/// logs. Written only when they change, so that the game is compiled again only then.
void writeNeededEntries(const assets::Archive& archive, const assets::Path& file) {
    std::string list;
    for (const auto& [name, content] : archive.entries())
        if (!name.starts_with("Data/sfx/"))
            list += "\"" + name + "\",\n";
    if (std::filesystem::exists(file) && assets::readFile(file) == list)
        return;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!(out << list << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::cerr << "usage: quillora-assets <assets folder> <fonts folder> <app.json> <archive to write>"
                     " [<list of the needed entries to write>]\n";
        return 2;
    }
    try {
        const std::string password = readPassword(argv[3]);
        const assets::Archive archive = assets::packEverything(argv[1], argv[2]);
        archive.write(argv[4], password);
        if (argc == 6)
            writeNeededEntries(archive, argv[5]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "quillora-assets: " << error.what() << '\n';
        return 1;
    }
}
