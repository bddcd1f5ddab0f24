/*
 * Parses the help document, lists its sections, and slides a panel between that list and the
 * questions of one section. `onTitleClick` builds the accordion on the right half and slides left;
 * `gotoHelpTitles` slides back and then removes it. Whether `accordion` is set tells which half is
 * in use, and `busy` holds during a slide. In `init` the header comes first, because its height
 * decides the panel's, and the panel's decides that of both lists.
 */
#include "menus/side_menu/HelpCenter.h"

#include "core/ConfigManager.h"
#include "core/Language.h"
#include "core/SoundManager.h"
#include "core/Typography.h"
#include "engine/render/Clip.h"
#include "engine/scene/Input.h"
#include "menus/side_menu/HelpTitles.h"

using namespace engine;
using Json = rapidjson::Value;

namespace {

constexpr float kSlideTime = 0.5f;
constexpr Ease kSlideEase = Ease::QuintOut;

/// Null unless `value` is an object with that key.
const Json* memberOf(const Json& value, const char* key) {
    // `FindMember` asserts that it is called on an object.
    if (!value.IsObject())
        return nullptr;
    const auto found = value.FindMember(key);
    return found == value.MemberEnd() ? nullptr : &found->value;
}

// The characters belong to the document, so the pointer must not outlive it.
const char* textOf(const Json& value, const char* key) {
    const Json* member = memberOf(value, key);
    return member && member->IsString() ? member->GetString() : nullptr;
}

// Titles and contents are both counted through this list, so a title's index finds its own section
// even when others are left out. If the second of three has no "T", index 1 means the third in
// both. A root that is no array gives an empty list.
std::vector<const Json*> sectionsOf(const Json& root) {
    std::vector<const Json*> sections;
    if (root.IsArray())
        for (const Json& section : root.GetArray())
            if (textOf(section, "T"))
                sections.push_back(&section);
    return sections;
}

} // namespace

bool HelpCenter::init(const std::string& json, Size size, float rowHeight) {
    setSize(size);
    setCascadeOpacity(true);
    titleHeight = rowHeight;
    createHeader();

    // A header that wraps to two lines of 50 takes 100 from the panel at a spacing of 1.
    const float headerHeight = header->lineHeight() * static_cast<float>(header->lineCount());
    panel = Layout::create({width(), height() - calculateSpacing() * headerHeight});
    panel->setCascadeOpacity(true);

    // Without recursion, so that no depth of nesting can exhaust the stack. A failure leaves the document null.
    document.Parse<rapidjson::kParseIterativeFlag>(json.c_str());
    // A document that failed to parse yields no titles, and the page then shows an empty list.
    parseTitles(titleTexts);
    titles = HelpTitles::create(titleTexts, listSize(), std::bind_front(&HelpCenter::onTitleClick, this), titleHeight);
    panel->addChild(titles);
    mask();
    return true;
}

void HelpCenter::createHeader() {
    const Font font = boldFont(45);
    backButton = Button::create();
    backButton->setTitleFont(font);
    backButton->setTitleText(Language::getLabel(Text::kBack));
    backButton->setTitleColor(ConfigManager::secondary_color);
    // Only invisible, not switched off: until a section is open, a tap ends at the check in
    // `gotoHelpTitles`.
    backButton->setOpacity(0);
    backButton->setAnchor(anchor::kTopRight);
    backButton->setPosition({pageWidth(), height()});
    backButton->setTouchHandler([this](Widget*, TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            gotoHelpTitles();
    });
    addChild(backButton);

    header = makeLabel(Language::getLabel(Text::kHelpHeader), font, ConfigManager::secondary_color, anchor::kTopLeft);
    // Leaves the button its width, which is why the button is made first.
    header->setBox({pageWidth() - backButton->width(), 0});
    header->setY(height());
    addChild(header);
}

void HelpCenter::mask() {
    // The clip stands still while the panel slides inside it.
    Clip* clip = Clip::createRect({0, 0, pageWidth(), panel->height()});
    clip->setCascadeOpacity(true);
    clip->addChild(panel);
    addChild(clip);
}

void HelpCenter::parseTitles(std::vector<std::string>& out) const {
    for (const Json* section : sectionsOf(document))
        out.emplace_back(textOf(*section, "T"));
}

void HelpCenter::parseAccordionContent(int section, std::vector<AccordionContent>& out) const {
    const std::vector<const Json*> sections = sectionsOf(document);
    if (section < 0 || section >= std::ssize(sections))
        return;
    // A section without a list of entries still opens, with no questions.
    const Json* entries = memberOf(*sections[section], "L");
    if (!entries || !entries->IsArray())
        return;
    for (const Json& entry : entries->GetArray()) {
        const char* question = textOf(entry, "Q");
        const char* answer = textOf(entry, "A");
        if (question && answer)
            out.push_back({question, answer});
    }
}

void HelpCenter::onTitleClick(AccordionTitle* section) {
    // Set from the first tap until the way back has ended, so a second section can't open over the
    // first.
    if (accordion)
        return;
    input().setEnabled(false);
    // Outlasts the input lock, which ends with the slide; the list stays off until the panel is
    // back.
    titles->setEnabled(false);
    SoundManager::sfx(sound::kClick);
    busy = true;

    std::vector<AccordionContent> contents;
    parseAccordionContent(section->index, contents);
    accordion = Accordion::create(contents, listSize(), titleHeight);
    // With a page of 400 the accordion waits at 400, and moving the panel to -400 brings it into
    // view.
    accordion->setX(pageWidth());
    panel->addChild(accordion);

    backButton->run(fadeIn(kSlideTime));
    panel->run(sequence(moveTo(kSlideTime, {-pageWidth(), 0}, kSlideEase), call([this] {
                            busy = false;
                            input().setEnabled(true);
                        })));
}

void HelpCenter::gotoHelpTitles() {
    // `busy` keeps a second slide from starting against one that still runs.
    if (!accordion || busy)
        return;
    SoundManager::sfx(sound::kClick);
    busy = true;
    accordion->setEnabled(false);

    backButton->run(fadeOut(kSlideTime));
    panel->run(sequence(moveTo(kSlideTime, {0, 0}, kSlideEase), call([this] {
                            // Only now, when it is out of view. Removal empties the weak pointer,
                            // which lets the next section open.
                            accordion->removeFromParent();
                            titles->setEnabled(true);
                            busy = false;
                            input().setEnabled(true);
                        })));
}

bool HelpCenter::stepBack() {
    if (!accordion)
        return true;
    // False here means that an answer had to be folded, so one step never both folds and slides.
    if (accordion->stepBack())
        gotoHelpTitles();
    return false;
}
