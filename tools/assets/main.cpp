// quillora-assets: makes Resources.zip from the sources under assets/.

#include "assets/Packer.h"

#include <rapidjson/document.h>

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

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: quillora-assets <assets folder> <fonts folder> <app.json> <archive to write>\n";
        return 2;
    }
    try {
        const std::string password = readPassword(argv[3]);
        assets::packEverything(argv[1], argv[2]).write(argv[4], password);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "quillora-assets: " << error.what() << '\n';
        return 1;
    }
}
