#pragma once

#include "engine/render/Program.h"

#include <map>
#include <optional>

namespace engine {

/// The renderer's programs, each compiled when it is first needed.
class Programs {
public:
    const Program& solid();
    const Program& textured();
    /// Drops the pixels whose alpha is not above the uniform `u_threshold`.
    const Program& alphaTested();
    /// Null when a file is missing or doesn't compile, which is logged.
    std::shared_ptr<const Program> load(const std::string& vertexFile, const std::string& fragmentFile);

private:
    std::optional<Program> solid_;
    std::optional<Program> textured_;
    std::optional<Program> alphaTested_;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const Program>> loaded_;
};

} // namespace engine
