/*
 * Opens the help pages over the start screen or a level and checks how they turn, play, loop and
 * clean up. The fixture launches the game as a returning player, drives the view by touches on the
 * help button and by drags, and then reads the state of the pages. A lesson counts as complete
 * when the letters lying on its slots spell the words of its example, which is what the looping
 * and language tests wait for. The parameterised suites repeat their checks for each animated
 * lesson and for several devices.
 */
#include "teaching/how_to_play/HowToPlay.h"
#include "board/Grid.h"
#include "board/LetterBox.h"
#include "board/UndoButton.h"
#include "board/WordBoxes.h"
#include "core/ConfigManager.h"
#include "core/SpriteBlur.h"
#include "core/Text.h"
#include "engine/render/Pictures.h"
#include "harness/Playing.h"
#include "scenes/common/CommonScene.h"
#include "scenes/dialogs/DialogCloseButton.h"
#include "scenes/top_panel/TopPanelGameProgressState.h"
#include "support/Fixtures.h"
#include "support/Looks.h"
#include "teaching/how_to_play/HowToPlayContentBox.h"
#include "teaching/how_to_play/HowToPlayView.h"
#include "teaching/how_to_play/Page2.h"
#include "teaching/how_to_play/Page3.h"
#include "teaching/how_to_play/Page4.h"
#include "teaching/how_to_play/Page5.h"
#include "teaching/how_to_play/VerdictMark.h"

#include "puzzles/Catalogue.h"
#include "puzzles/WordList.h"

#include <filesystem>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

namespace {

// The animated pages only. The view has a sixth page, the legend of the hint buttons, which lays
// no words on slots.
constexpr int kLessons = 5;
// How far into each lesson the test that turns away from it goes, in steps of 0.55 s. The first
// lesson is left at 0, 0.55 and so on up to 3.3 s, which makes seven moments.
constexpr std::array<float, kLessons> kCycleSeconds{3.6f, 9.4f, 9.2f, 15.0f, 7.7f};

/// The letters that lie on a word's slots.
std::string slotText(const Page* page, std::size_t word) {
    std::string text;
    // Letters are matched by place alone: a tile counts when its centre is within a hundredth of
    // the slot's. An empty slot adds nothing, so a half-laid word gives a shorter text that equals
    // no finished word.
    for (const LetterBox* slot : page->wordBoxes->letterBoxes(word)) {
        for (const LetterButton* tile : allBelow<LetterButton>(page)) {
            if ((tile->worldPosition() - slot->worldPosition()).length() < 0.01f)
                text += tile->letter;
        }
    }
    return text;
}

// The words a lesson lays, in the order of its word boxes, since the results are compared box by
// box. The first lesson lays only the second word of its example and the second only the anagram;
// the later ones lay two words, or three when the example has a third.
Texts wordsOf(const Page* page, int index) {
    const WordSet set = page->findExample();
    if (index < 2)
        return {std::string(index == 0 ? set.second : Page2::findAnagram().word)};
    Texts words{std::string(set.first), std::string(set.second)};
    if (!set.third.empty())
        words.emplace_back(set.third);
    return words;
}

/// The rude words and stems that the language's boards keep off, in UTF-8.
std::vector<std::string> unwantedWords(const puzzles::Locale& locale) {
    const std::filesystem::path file =
        std::filesystem::path(QUILLORA_ASSETS_DIR) / "words" / (std::string(locale.code) + ".txt");
    const puzzles::WordList list(puzzles::SourceFile::read(file), locale.alphabet);
    std::vector<std::string> words;
    // The list holds its words as letters of the locale's alphabet, so each is spelled out again
    // before it can be searched for in a text.
    for (const auto& letters : list.unwanted())
        words.push_back(list.spell(letters));
    return words;
}

bool showsAllWords(const Page* page, int index) {
    const Texts words = wordsOf(page, index);
    for (std::size_t word = 0; word < words.size(); ++word) {
        if (slotText(page, word) != words[word])
            return false;
    }
    return true;
}

class HowToPlayTest : public GameTest {
protected:
    /// Not in the constructor, so that a test may choose its device first.
    void SetUp() override {
        makeReturningPlayer();
        ASSERT_TRUE(launchToStartScreen());
    }

    CommonScene* screen() const { return find<CommonScene>(); }

    void open(float seconds = 1) {
        // Goes through the current screen's own help button, so the same call serves on the start
        // screen and in a level.
        tap(screen()->progressState()->helpButton);
        pages = find<HowToPlay>();
        run(seconds);
    }

    /// Drags by one page, to the right for a negative direction, and waits for the view to rest.
    void turn(int direction, const Node* grip = nullptr) {
        const Vec2 from = (grip ? grip : pages)->worldBounds().centre();
        // The finger moves against the direction: for 1 on a view 400 wide, it goes 140 to the
        // left, and the next page comes in from the right.
        drag(from, from - Vec2{0.35f * pages->width() * direction, 0}, 3);
        run(0.35f);
    }

    Page* turnTo(int index) {
        // One drag for each page between: from page 4 to page 1, `way` runs through -3, -2 and -1.
        // Nothing here checks that a drag has turned the page.
        for (int way = index - pages->currentPageIndex(); way != 0; way += way > 0 ? -1 : 1)
            turn(way > 0 ? 1 : -1);
        return pages->lesson(index);
    }

    /// Faster than looking after every step.
    bool watchFor(const std::function<bool()>& condition) {
        // Looks every tenth of a second for up to 20 s, so a state that lasts less than that can
        // be missed. The condition is evaluated once more for the result, so one with side effects
        // must bear being called again after it has held.
        for (int look = 0; look < 200 && !condition(); ++look)
            run(0.1f);
        return condition();
    }

    std::vector<int> playingPages() const {
        std::vector<int> indices;
        for (int index = 0; index < pages->pageCount(); ++index) {
            if (pages->lesson(index)->playing)
                indices.push_back(index);
        }
        return indices;
    }

    // Reads as null once the view is destroyed, which is how the tests see that it has closed.
    Weak<HowToPlay> pages;
};

class LessonTest : public HowToPlayTest, public testing::WithParamInterface<int> {};

struct Device {
    const char* language;
    Size screen;
};

/// The longest texts on the widest and on the narrowest screens.
class HintLegendTest : public HowToPlayTest, public testing::WithParamInterface<Device> {
protected:
    // The options must be set here, because SetUp launches the game with them.
    HintLegendTest() {
        options().language = GetParam().language;
        options().screen = GetParam().screen;
    }
};

} // namespace

TEST_F(HowToPlayTest, ClosesByItsButtonOrTheBackKeyAndLeavesNothingBehind) {
    // The second round opens the view again after the first has closed it, so it also shows that
    // closing leaves the screen fit for another opening.
    const std::function<void()> closers[] = {[&] { tap(find<DialogCloseButton>()); }, [&] { back(); }};
    for (const auto& close : closers) {
        open(2.5f);
        ASSERT_TRUE(pages);
        EXPECT_EQ(pages->pageCount(), 6);
        EXPECT_TRUE(pictures().findFrame("cross0032.png") && pictures().findFrame("checkmark0036.png"));

        close();
        run(1.5f);
        EXPECT_FALSE(pages);
        EXPECT_FALSE(find<SpriteBlur>());
        EXPECT_THAT(screen()->backStack, IsEmpty());
        // The checkmark frame that was found while the view was open must be gone again, so the
        // pictures last no longer than the view.
        EXPECT_FALSE(pictures().findFrame("cross0001.png") || pictures().findFrame("checkmark0036.png"));
        EXPECT_TRUE(awaitInput(0.1f));
    }
}

TEST_F(HowToPlayTest, LeavesThePlayScreenAloneAndPlayable) {
    playing::openLevel(*this, 1, 1);
    const std::string board = playing::boardText(*this);
    open(4);
    turn(1);
    back();
    run(1.5f);
    EXPECT_FALSE(pages);
    EXPECT_EQ(playing::boardText(*this), board);
    EXPECT_TRUE(playing::findActiveWord(*this));
}

TEST_F(HowToPlayTest, OnlyThePageInViewPlays) {
    open(0.2f);
    turn(1); // before the first page has started by itself
    run(2);
    EXPECT_THAT(playingPages(), ElementsAre(1));

    // A restart would let go of this tile. That it is still selected after the short drag shows
    // that the lesson ran on.
    const LetterButton* firstPressed = pages->lesson(1)->grid->tileAt(0, 1);
    const Vec2 middle = pages->worldBounds().centre();
    down(middle);
    move(middle + Vec2{30, 0});
    run(0.2f);
    up(middle + Vec2{30, 0});
    run(0.4f);
    EXPECT_TRUE(firstPressed->selected) << "a drag that snaps back doesn't restart the lesson";

    turn(-1);
    EXPECT_THAT(playingPages(), ElementsAre(0));
}

TEST_F(HowToPlayTest, ADragThatStartsOnAButtonTurnsThePage) {
    open();
    // The page classes count from 1 and the indices from 0, so lesson 3 is a Page4. The argument
    // is evaluated before the drag starts, so the page is already in view when the button's place
    // is read.
    turn(1, static_cast<Page4*>(turnTo(3))->undoButton);
    ASSERT_EQ(pages->currentPageIndex(), 4);
    turn(1, static_cast<Page5*>(pages->lesson(4))->revealWordAndLocBtn);
    ASSERT_EQ(pages->currentPageIndex(), 5);
    turn(-1, allBelow<Button>(pages->lesson(5)).front());
    EXPECT_EQ(pages->currentPageIndex(), 4);
}

TEST_F(HowToPlayTest, TheContentBoxStopsRestartsAndRebuildsThePages) {
    open();
    turnTo(1);
    MenuBox* box = find<HowToPlayView>()->contentBox;
    EXPECT_TRUE(box->onBackPressed());
    EXPECT_THAT(playingPages(), IsEmpty());
    // The box stopped the lesson above without closing the view, so entering again must start the
    // page in view, not the first one.
    box->onEnterMenuPage();
    EXPECT_THAT(playingPages(), ElementsAre(1));

    // The languages have the ids 1 to 8, so 9 stands for none of them. Updating the labels also
    // brings the view back to its first page, hence the new turn to page 1 below.
    ConfigManager::locale.id = 9;
    box->updateLabels();
    run(1);
    EXPECT_THAT(playingPages(), ElementsAre(0));
    EXPECT_EQ(pages->lesson(0)->findExample().second, "STAR") << "an unknown language gets the English examples";
    turnTo(1);
    EXPECT_THAT(playingPages(), ElementsAre(1));
}

TEST_F(HowToPlayTest, TheExamplesSpellTheirWordsInEveryLanguage) {
    open();
    for (int id = 1; id <= 8; ++id) {
        ConfigManager::locale.id = id;
        pages->updateLabels();
        std::vector<int> unfinished;
        for (int index = 0; index < kLessons; ++index) {
            // All lessons are started together, in view or not, so a language takes as long as its
            // slowest lesson and not the sum of them.
            pages->lesson(index)->startAnim();
            unfinished.push_back(index);
        }
        watchFor([&] {
            // A lesson is struck off the first time it shows its words. They loop at different
            // lengths, so they need not be complete at the same moment.
            std::erase_if(unfinished, [&](int index) { return showsAllWords(pages->lesson(index), index); });
            return unfinished.empty();
        });
        EXPECT_THAT(unfinished, IsEmpty()) << "language " << id;
    }
}

TEST_F(HowToPlayTest, TheExamplesTeachNoUnwantedWordInAnyLanguage) {
    open();
    for (const puzzles::Locale& locale : puzzles::kLocales) {
        ConfigManager::locale.id = locale.id;
        const std::vector<std::string> unwanted = unwantedWords(locale);
        // With an empty list the loops below would check nothing and pass.
        ASSERT_FALSE(unwanted.empty()) << locale.code;
        for (int index = 0; index < kLessons; ++index) {
            for (const std::string& word : wordsOf(pages->lesson(index), index)) {
                // Any occurrence inside the word counts, so a stem is caught within a longer word
                // too.
                for (const std::string& rude : unwanted)
                    EXPECT_EQ(word.find(rude), std::string::npos)
                        << locale.code << ": lesson " << index + 1 << " teaches " << word;
            }
        }
    }
}

TEST_P(HintLegendTest, ShowsTheFootersButtonsEachBesideItsText) {
    // The play screen stays open beneath the help, as its footer buttons are what the legend is
    // compared with.
    const GameScene* play = playing::openLevel(*this, 1, 1);
    const struct {
        const Button* footerButton;
        int explanation;
    } legends[]{{play->singleHintBtn, Text::kLessonHintOneLetter},
                {play->multipleHintBtn, Text::kLessonHintWholeWord},
                {play->revealWordAndLocBtn, Text::kLessonHintWordAndPlace}};
    open();
    const Page* page = turnTo(5);
    run(1);
    std::vector<Button*> buttons = allBelow<Button>(page);
    ASSERT_EQ(buttons.size(), std::size(legends));
    // The y axis points up, so sorting by descending height puts the buttons from top to bottom,
    // the order of `legends`.
    std::ranges::sort(buttons, std::greater{}, [](const Button* button) { return button->worldPosition().y; });

    const Rect pageBounds = page->worldBounds();
    std::vector<Rect> lines;
    for (std::size_t line = 0; line < buttons.size(); ++line) {
        SCOPED_TRACE(line);
        const Rect button = buttons[line]->worldBounds();
        EXPECT_EQ(picturesAndTexts(buttons[line]), picturesAndTexts(legends[line].footerButton));
        const Node* text = findLabel(legends[line].explanation);
        ASSERT_TRUE(text);
        const Rect beside = text->worldBounds();
        EXPECT_GT(beside.x, button.right());
        EXPECT_NEAR(beside.centre().y, button.centre().y, 0.5f);
        EXPECT_LT(beside.right(), pageBounds.right());
        lines.push_back(buttons[line]->parent()->worldBounds());
    }
    // Above, between and below the lines, the spare height is shared out evenly.
    const Rect box = buttons.front()->parent()->parent()->worldBounds();
    // With a box 400 high and three lines of 80, 160 are left over, and each of the four gaps must
    // be 40.
    const float gap = box.top() - lines[0].top();
    EXPECT_GT(gap, 0);
    EXPECT_NEAR(lines[0].y - lines[1].top(), gap, 0.5f);
    EXPECT_NEAR(lines[1].y - lines[2].top(), gap, 0.5f);
    EXPECT_NEAR(lines[2].y - box.y, gap, 0.5f);
}

TEST_F(HowToPlayTest, TheWrongWordIsRedOnlyWhileItIsCrossedOut) {
    open();
    const Page* page = turnTo(1);
    ASSERT_TRUE(watchFor([&] { return find<VerdictMark>(); }));
    run(0.3f);
    for (const LetterButton* tile : page->grid->allTiles)
        EXPECT_EQ(tile->background->color(), (Color{255, 0, 0}));

    // No extra time is given after this: the tiles must be white at the first look that finds the
    // mark gone, at most a tenth of a second later.
    ASSERT_TRUE(watchFor([&] { return !find<VerdictMark>(); }));
    for (const LetterButton* tile : page->grid->allTiles)
        EXPECT_EQ(tile->background->color(), kWhite);
}

TEST_F(HowToPlayTest, TheSpareStepHoldsTheLettersAboveTheirSlots) {
    open();
    auto* page = static_cast<Page3*>(turnTo(2));
    const LetterButton* last = page->grid->tileAt(1, 2);
    ASSERT_TRUE(runUntil([&] { return last->selected; }));
    // The hand's actions are stopped so that the lesson can't go on by itself while the step is
    // called by hand.
    page->hand->stopActions();
    page->anim_17();
    run(1);
    const Rect slot = page->wordBoxes->letterBox(1, 4)->worldBounds();
    // For a slot 40 high with its centre at 100, the letter must wait at 144.
    EXPECT_NEAR(last->worldPosition().y, slot.centre().y + 1.1f * slot.height, 0.1f);
    EXPECT_TRUE(watchFor([&] { return showsAllWords(page, 2); }));
}

TEST_F(HowToPlayTest, TheUndoButtonCountsAlongWithTheLesson) {
    open();
    const auto* page = static_cast<Page4*>(turnTo(3));
    Texts counts{page->undoButton->titleText()};
    // The condition also records, adding a count whenever the title differs from the last one
    // noted. The result isn't needed: after a timeout the comparison below shows the counts seen
    // so far.
    watchFor([&] {
        if (page->undoButton->titleText() != counts.back())
            counts.push_back(page->undoButton->titleText());
        return counts.size() == 6;
    });
    EXPECT_THAT(counts, ElementsAre("0", "1", "0", "1", "2", "0"));
}

TEST_P(LessonTest, LoopsWithoutDrifting) {
    open();
    const Page* page = turnTo(GetParam());
    // The lesson is at the same point whenever its words have just been completed.
    std::vector<Looks> looks;
    for (int cycle = 0; cycle < 3; ++cycle) {
        // Looks after every step, as a look only each tenth of a second would catch the cycles at
        // slightly different points and make their looks differ.
        ASSERT_TRUE(runUntil([&] { return showsAllWords(page, GetParam()); }));
        looks.push_back(looksOf({page}));
        // The words must first be gone again, or the next round would find the same completion.
        ASSERT_TRUE(watchFor([&] { return !showsAllWords(page, GetParam()); }));
    }
    EXPECT_EQ(looks[1], looks[0]);
    EXPECT_EQ(looks[2], looks[0]);
}

TEST_P(LessonTest, IsPutBackWheneverItIsTurnedAwayFrom) {
    open(0.1f);
    const Page* page = pages->lesson(GetParam());
    // Taken before the lesson has begun, so this is the state that each turning away must restore.
    // The hand is left out because its place doesn't matter once it is invisible, which is checked
    // separately.
    const Looks untouched = looksOf({page}, page->hand);
    run(1);

    for (float moment = 0; moment < kCycleSeconds[GetParam()]; moment += 0.55f) {
        turnTo(GetParam());
        run(moment);
        turn(1);
        run(0.7f); // the undo button finishes its turn
        ASSERT_EQ(looksOf({page}, page->hand), untouched) << "left after " << moment << " s";
        ASSERT_EQ(page->hand->opacity(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(HowToPlay, LessonTest, testing::Range(0, kLessons));
// The language alone names each test, so no language may come twice in this list.
INSTANTIATE_TEST_SUITE_P(HowToPlay, HintLegendTest,
                         testing::Values(Device{"en", kPhone}, Device{"de", kTablet}, Device{"ru", {384, 512}}),
                         [](const auto& info) { return info.param.language; });
