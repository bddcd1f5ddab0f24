/*
 * Builds the archive's entries from the asset folders in parallel jobs and merges what they
 * return. One job runs for each kind of asset; the art job first reads and sorts its drawings,
 * then starts further jobs, one for each sheet and one for the single pictures. A job fills an
 * Archive of its own and reads only data that no longer changes, so no locks are needed. A failure
 * travels through the job's future to whoever waits for it, with the name of its source put before
 * the message.
 */
#include "assets/Packer.h"

#include "assets/AnimatedSvg.h"
#include "assets/BitmapFont.h"
#include "assets/Mp3.h"
#include "assets/Sheet.h"
#include "assets/SoundRecipe.h"
#include "assets/Svg.h"

#include <future>

namespace assets {
namespace {

const std::string kPicturesPrefix = "Data/HDR/";
/// The game samples mipmaps down to an eighth of the size.
constexpr int kSheetMargin = 8;

using Job = std::function<Archive()>;

// Merges the results in the order of `jobs`, whichever ends first, so the order of adding is the
// same in each run. If get() throws, the futures left in `results` still wait for their jobs as
// they are destroyed. Jobs may therefore refer to the caller's variables.
Archive runTogether(const std::vector<Job>& jobs) {
    std::vector<std::future<Archive>> results;
    // Without launch::async the library could put a job off until get() asks for it, and the jobs
    // would run one after another.
    for (const Job& job : jobs)
        results.push_back(std::async(std::launch::async, job));
    Archive archive;
    for (auto& result : results)
        archive.add(result.get());
    return archive;
}

struct Drawing {
    // Kept beside the text because drawing happens long after reading, in another job, and its
    // errors must still name the file.
    Path source;
    std::string svg;

    Image draw() const {
        return blaming(source, [this] { return rasterise(svg); });
    }
};

using Drawings = std::map<std::string, Drawing>;

/// The drawings of the art folder, sorted by where they go.
class ArtCatalogue {
public:
    // listFiles sorts, so of two files that make the same frame it is always the later path that
    // is refused.
    explicit ArtCatalogue(const Path& artFolder) {
        for (const Path& file : listFiles(artFolder, ".svg"))
            blaming(file, [&] { add(file, file.lexically_relative(artFolder)); });
    }

    const std::map<std::string, Drawings>& sheets() const { return sheets_; }
    const Drawings& singles() const { return singles_; }

private:
    // The first folder chooses the sheet and the rest of the path becomes the name:
    // "ui/icons/ok.svg" goes to the sheet "ui" as "icons/ok.png". `folder` must be taken first, as
    // replace_extension changes `relative` itself.
    void add(const Path& file, Path relative) {
        if (!relative.has_parent_path())
            throw std::runtime_error("a picture belongs in the folder of its sheet, or in single/");
        const std::string folder = *relative.begin();
        const std::string name = relative.replace_extension(".png").lexically_relative(folder);
        if (folder == "single") {
            singles_[name] = {file, readFile(file)};
        } else if (folder == "runs") {
            // One animated file yields many frames, and each says which sheet it belongs to. They
            // may join a sheet that a folder of the same name also fills, so they go through the
            // same check for duplicates.
            for (const AnimatedSvg::Frame& frame : AnimatedSvg(readFile(file)).frames())
                addFrame(frame.sheet, frame.name + ".png", {file, frame.svg});
        } else {
            addFrame(folder, name, {file, readFile(file)});
        }
    }

    /// The game finds a frame by its name alone, so a name may stand in only one sheet.
    void addFrame(const std::string& sheet, const std::string& name, Drawing drawing) {
        // The sheet being added to is searched as well, so a name made twice for one sheet is
        // refused instead of replacing the first drawing.
        for (const auto& [otherSheet, frames] : sheets_)
            if (const auto other = frames.find(name); other != frames.end())
                throw std::runtime_error("the frame " + name + " is also made by " + other->second.source.string());
        sheets_[sheet][name] = std::move(drawing);
    }

    std::map<std::string, Drawings> sheets_;
    Drawings singles_;
};

// A sheet "ui" becomes "Data/HDR/ui.png" and "Data/HDR/ui.plist". The list names its texture as
// plain "ui.png", without the prefix.
Archive packSheet(const std::string& name, const Drawings& drawings) {
    Sheet::Frames frames;
    for (const auto& [frame, drawing] : drawings)
        frames[frame] = drawing.draw();
    // Draw errors already name their file. A failure to pack concerns the frames together, so here
    // the sheet is blamed.
    const Sheet sheet = blaming("sheet " + name, [&] { return Sheet(frames, kSheetMargin); });

    Archive archive;
    archive.add(kPicturesPrefix + name + ".png", sheet.texture().toPng());
    archive.add(kPicturesPrefix + name + ".plist", sheet.toPlist(name + ".png"));
    return archive;
}

Archive packSingles(const Drawings& drawings) {
    Archive archive;
    for (const auto& [name, drawing] : drawings)
        archive.add(kPicturesPrefix + name, drawing.draw().toPng());
    return archive;
}

// Subfolders are kept: "blur/wide.frag" under the shaders becomes "Data/shader/blur/wide.frag". A
// missing folder adds no entries and is no error.
Archive copyFiles(const Path& folder, const std::string& prefix, std::string_view extension = {}) {
    Archive archive;
    for (const Path& file : listFiles(folder, extension))
        archive.add(prefix + file.lexically_relative(folder).string(), readFile(file));
    return archive;
}

} // namespace

Archive packArt(const Path& artFolder) {
    const ArtCatalogue art(artFolder);
    std::vector<Job> jobs{[&] { return packSingles(art.singles()); }};
    // `sheet` must be a reference to the map's own element. A copy would die at the end of each
    // round, while the job that captured it runs later.
    for (const auto& sheet : art.sheets())
        jobs.emplace_back([&] { return packSheet(sheet.first, sheet.second); });
    return runTogether(jobs);
}

// The sounds are encoded one by one within a single job, because encodeMp3 must not run on several
// threads at once. Keep this in mind before splitting the loop into jobs.
Archive packSounds(const Path& soundsFolder) {
    const Voices voices = readVoices(soundsFolder / "voices.txt");
    Archive archive;
    for (const Path& file : listFiles(soundsFolder, ".sound")) {
        // This stays outside blaming, since reading a recipe already reports file and line.
        // Playing and encoding know nothing of the file, so they are wrapped.
        const SoundRecipe recipe(file, voices);
        blaming(file, [&] {
            for (const auto& [name, sound] : recipe.play())
                archive.add("Data/sfx/" + name + ".mp3", encodeMp3(sound));
        });
    }
    return archive;
}

// The order of the lines matters: a font gets the letters listed above it, and later "letters"
// lines add to the set for the fonts that follow. The space is there from the start because a word
// can't contain one. A '#' must not come first in its word, or it opens a comment.
Archive packBitmapFonts(const Path& list, const Path& fontsFolder) {
    Archive archive;
    std::string letters = " ";
    forEachLine(list, [&](const Words& words) {
        if (words[0] == "letters" && words.size() == 2) {
            letters += words[1];
        } else if (words[0] == "font" && words.size() == 4) {
            const std::string& name = words[1];
            const BitmapFont font(fontsFolder / words[2], static_cast<int>(parseNumber(words[3])), letters);
            const BitmapFont::Files files = font.pack(name + ".png");
            archive.add(kPicturesPrefix + name + ".fnt", files.description);
            archive.add(kPicturesPrefix + name + ".png", files.page.toPng());
        } else {
            throw std::runtime_error("expected 'letters <letters>' or 'font <name> <TrueType file> <size>'");
        }
    });
    return archive;
}

// The lambdas refer to this function's parameters, which is sound because runTogether returns only
// after its jobs have ended.
Archive packEverything(const Path& assetsFolder, const Path& fontsFolder) {
    return runTogether({
        [&] { return packArt(assetsFolder / "art"); },
        [&] { return packSounds(assetsFolder / "sounds"); },
        [&] { return packBitmapFonts(assetsFolder / "fonts/bitmap_fonts.txt", fontsFolder); },
        [&] { return copyFiles(fontsFolder, "Data/fonts/"); },
        [&] { return copyFiles(assetsFolder / "shaders", "Data/shader/"); },
        [&] { return copyFiles(assetsFolder / "db", "Data/db/", ".sql"); },
    });
}

} // namespace assets
