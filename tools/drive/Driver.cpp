/*
 * Turns one line of text into a call on the running game and a JSON object that tells how it went.
 * The line's words are read in order by a reader that throws on a missing, malformed or surplus
 * word, and a chain of comparisons picks the command. A runtime error on the way becomes an answer
 * with "ok" false and its message. Points come in as pixels and are turned into world points
 * before the harness sees them; the tree listing turns them back. Nothing is kept here between
 * calls.
 */
#include "Driver.h"

#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "engine/system/FatalError.h"
#include "harness/GameHarness.h"

#include <cxxabi.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

using namespace engine;

namespace {

using Json = rapidjson::Writer<rapidjson::StringBuffer>;

/// The words of a command, read one by one.
class Arguments {
public:
    explicit Arguments(const std::string& line) : stream_(line) {}

    template <class T>
    T next(const char* what) {
        T value{};
        // Reading stops where the word no longer fits T. "step 3.5" yields 3 here and leaves ".5",
        // which expectEnd() then rejects.
        if (!(stream_ >> value))
            throw std::runtime_error(std::string("expected ") + what);
        return value;
    }
    template <class T>
    T last(const char* what) {
        const T value = next<T>(what);
        expectEnd();
        return value;
    }
    Vec2 nextPoint() {
        const auto x = next<float>("X and Y");
        return stage().pixelToPoint({x, next<float>("X and Y")});
    }
    Vec2 lastPoint() {
        const Vec2 point = nextPoint();
        expectEnd();
        return point;
    }
    // Takes all that is left of the line, so "shot my file.png" writes to "my file.png". Leading
    // blanks are dropped, and a line with nothing but blanks left counts as missing.
    std::string rest(const char* what) {
        std::string text;
        if (!std::getline(stream_ >> std::ws, text))
            throw std::runtime_error(std::string("expected ") + what);
        return text;
    }
    void expectEnd() {
        if (std::string extra; stream_ >> extra)
            throw std::runtime_error("unexpected \"" + extra + '"');
    }

private:
    std::istringstream stream_;
};

// The demangled name is allocated with malloc, hence the free. "engine::Node" becomes "Node";
// without a colon rfind gives npos, npos + 1 wraps to 0, and the whole name stays.
std::string className(const Node& node) {
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = full.get();
    return name.substr(name.rfind(':') + 1);
}

void writeText(Json& json, const char* key, const std::string& text) {
    json.Key(key);
    json.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void writeNode(Json& json, const Node& node) {
    // The root has depth 0. As parents are listed before their children, the depths are enough to
    // rebuild the tree from the flat list.
    int depth = 0;
    for (const Node* above = node.parent(); above; above = above->parent())
        ++depth;
    const Rect box = node.worldBounds();
    // In world points box.y is the lower edge, while pixels count from the top. Converting the top
    // left and bottom right corners makes the extent a positive width and height.
    const Vec2 topLeft = stage().pointToPixel({box.x, box.top()});
    const Vec2 extent = stage().pointToPixel({box.right(), box.y}) - topLeft;

    json.StartObject();
    json.Key("depth");
    json.Int(depth);
    writeText(json, "type", className(node));
    writeText(json, "name", node.name());
    writeText(json, "text", node.shownText());
    writeText(json, "image", node.shownImage());
    json.Key("box");
    json.StartArray();
    for (const float value : {topLeft.x, topLeft.y, extent.x, extent.y})
        json.Int64(std::lround(value));
    json.EndArray();
    json.Key("opacity");
    json.Int(node.shownColor().a);
    json.EndObject();
}

void writeTree(Json& json, const GameHarness& game) {
    json.Key("input");
    json.Bool(input().isEnabled());
    json.Key("nodes");
    json.StartArray();
    for (const Node* node : game.visibleNodes())
        writeNode(json, *node);
    json.EndArray();
}

// Each branch reads and checks all its words before it calls the game, so a line with a bad
// argument changes nothing.
void carryOut(GameHarness& game, const std::string& command, Arguments& arguments) {
    if (command == "step") {
        const int frames = arguments.last<int>("a number of frames");
        if (frames < 0)
            throw std::runtime_error("time can't run backwards");
        game.step(frames);
    } else if (command == "clock") {
        game.moveClock(arguments.last<int>("a number of seconds"));
    } else if (command == "down") {
        game.down(arguments.lastPoint());
    } else if (command == "move") {
        game.move(arguments.lastPoint());
    } else if (command == "up") {
        game.up(arguments.lastPoint());
    } else if (command == "wheel") {
        // Read in a statement of its own, since C++ doesn't fix the order in which the arguments
        // of a call are evaluated and X and Y must leave the stream before the lines.
        const Vec2 pointer = arguments.nextPoint();
        game.wheel(pointer, arguments.last<float>("a number of lines"));
    } else if (command == "back") {
        arguments.expectEnd();
        game.back();
    } else if (command == "resize") {
        const auto width = arguments.next<int>("a width and a height in pixels");
        const auto height = arguments.last<int>("a width and a height in pixels");
        if (width < 1 || height < 1)
            throw std::runtime_error("a window needs a width and a height");
        game.resizeWindow({static_cast<float>(width), static_cast<float>(height)});
    } else if (command == "shot") {
        const std::string file = arguments.rest("a file name");
        if (!game.screenshot(file))
            throw std::runtime_error("can't write " + file);
    } else if (command == "tree") {
        arguments.expectEnd();
    } else {
        throw std::runtime_error("unknown command \"" + command + '"');
    }
}

} // namespace

std::string drive(GameHarness& game, const std::string& line) {
    rapidjson::StringBuffer answer;
    Json json(answer);
    json.StartObject();
    json.Key("ok");
    try {
        Arguments arguments(line);
        const auto command = arguments.next<std::string>("a command");
        carryOut(game, command, arguments);
        // Written only once the command has gone through. Until then the key "ok" waits for its
        // value, which a failing command gets from the handler below.
        json.Bool(true);
        if (command == "tree")
            writeTree(json, game);
    } catch (const FatalError&) {
        throw; // the game has ended, as it would in its window
    } catch (const std::runtime_error& error) {
        json.Bool(false);
        writeText(json, "error", error.what());
    }
    json.EndObject();
    // The writer adds no line breaks and escapes those inside strings, so the answer stays on one
    // line.
    return answer.GetString();
}
