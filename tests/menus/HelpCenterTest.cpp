/*
 * Walks through the help card of the side menu as a player would: section titles, then an
 * accordion of questions with one answer unfolded at a time, then out again with the back key or
 * the back button. Some tests put their own JSON in place of the help text before the card opens,
 * to see what the page makes of broken, long or numerous entries. The last one goes through the
 * shipped languages and measures that titles and answers fit.
 */
#include "SideMenuTest.h"

#include "core/ShippedLanguages.h"
#include "menus/side_menu/AccordionItem.h"
#include "menus/side_menu/HelpCenter.h"
#include "menus/side_menu/HelpTitles.h"

using namespace engine;

namespace {

class HelpCenterTest : public SideMenuTest {
protected:
    static constexpr float kFoldTime = 0.6f;

    void SetUp() override { start(); }

    /// Opens the help card with that document.
    void showHelp(const std::string& json) {
        if (menu())
            closeMenu();
        // The old menu has to be gone and the screen at rest before the text is swapped, so that
        // the card opened below is a new one made from the new document.
        run(kSettleTime);
        Language::map[Text::kHelpDocument] = json;
        openCard(MainMenu::helpRowIndex);
    }
    std::size_t sectionCount() const { return find<HelpTitles>()->children().size(); }
    void openSection(std::size_t index) { tapAndWait(find<HelpTitles>()->children().at(index)); }
    AccordionItem* entry(std::size_t index) const { return find<Accordion>()->items.at(index); }
    void tapQuestion(std::size_t index) {
        tap(entry(index)->title);
        run(kFoldTime);
    }
    void pressBack() {
        back();
        run(kFoldTime);
    }

    /// The entry's answer lies between its question and whatever comes next, and is the only one on show.
    void expectUnfolded(std::size_t index) {
        const std::vector<AccordionItem*>& items = find<Accordion>()->items;
        const Rect answer = entry(index)->answerView->worldBounds();
        // Heights grow upwards: an answer's top meets the bottom of its question, and its own
        // bottom stays above the top of what follows. After the last question that is the back
        // button. The cast gives both branches one type.
        const Node* next = index + 1 < items.size() ? static_cast<Node*>(items[index + 1]->title) : menu()->backButton;
        EXPECT_NEAR(answer.top(), entry(index)->title->worldBounds().y, 0.01);
        EXPECT_GT(answer.y, next->worldBounds().top() - 0.01);
        for (AccordionItem* item : items) {
            EXPECT_EQ(item->isSelected(), item == entry(index));
            EXPECT_EQ(item->answerView->opacity(), item == entry(index) ? 255 : 0);
        }
    }

    // Tapping the questions in turn, without folding them in between, also checks that opening one
    // folds the one before.
    void expectEveryTextToFit() {
        for (std::size_t section = 0; section < sectionCount(); ++section) {
            openSection(section);
            for (std::size_t question = 0; question < find<Accordion>()->items.size(); ++question) {
                const ScrollView* view = entry(question)->answerView;
                const Node* answer = view->content()->children().front();
                SCOPED_TRACE(answer->shownText());
                tapQuestion(question);
                expectUnfolded(question);
                // When the text and its two margins fill the view exactly, nothing is left to
                // scroll.
                EXPECT_NEAR(answer->height() + 2 * AccordionItem::margin, view->height(), 0.01);
            }
            for (const Label* label : findAll<Label>())
                if (dynamic_cast<AccordionTitle*>(label->parent())) {
                    // A title too long for its row would have been shrunk below its font's own
                    // size.
                    EXPECT_EQ(label->fittedFontSize(), label->font().size) << label->text();
                }
            // The first press folds the answer that is still open, the second returns to the
            // sections.
            pressBack();
            pressBack();
        }
    }
};

} // namespace

TEST_F(HelpCenterTest, TheBackKeyLeavesAnAnswerStepByStep) {
    openCard(MainMenu::helpRowIndex);
    openSection(0);
    // Entry 2 lies below entry 1 and moves when that unfolds, so its folded place is noted first
    // to see it return there.
    const float foldedY = entry(2)->y();
    tapQuestion(3);
    expectUnfolded(3);
    tapQuestion(1);
    expectUnfolded(1);

    // From here on a press undoes one level at a time: the answer, the section, the card and at
    // last the menu itself.
    pressBack();
    EXPECT_FALSE(entry(1)->isSelected());
    EXPECT_FLOAT_EQ(entry(2)->y(), foldedY);
    pressBack();
    EXPECT_EQ(find<Accordion>(), nullptr);
    EXPECT_NE(menu()->openRow, nullptr);
    back();
    ASSERT_TRUE(awaitInput());
    EXPECT_EQ(menu()->openRow, nullptr);
    back();
    ASSERT_TRUE(awaitInput());
    EXPECT_EQ(menu(), nullptr);
}

TEST_F(HelpCenterTest, TheBackButtonNeverLeavesInputOff) {
    openCard(MainMenu::helpRowIndex);
    // The back tap comes at once, in mid-animation, and at three neighbouring frames around 30,
    // where one frame can decide whether it is taken.
    for (const int frames : {0, 15, 29, 30, 31}) {
        SCOPED_TRACE(frames);
        // While an answer unfolds, while it folds, and while the page slides back.
        openSection(0);
        tap(entry(0)->title);
        step(frames);
        tapAndWait(menu()->backButton);
        run(kFoldTime);
        // If the back tap was taken, it folded the answer, which must be open again for the next
        // tap to fold it.
        if (!entry(0)->isSelected())
            tapQuestion(0);
        tap(entry(0)->title);
        step(frames);
        tapAndWait(menu()->backButton);
        run(kFoldTime);

        openSection(1);
        tap(findText(Language::getLabel(Text::kBack)));
        step(frames);
        tapAndWait(menu()->backButton);
        run(kFoldTime);
        // A back tap that comes once the page has slid back closes the card itself, so the card is
        // reopened for the next round.
        if (!menu()->openRow)
            openCard(MainMenu::helpRowIndex);
    }
}

TEST_F(HelpCenterTest, ABrokenDocumentShowsWhatIsUsable) {
    // The length of questionsBySection is the number of sections expected, and its values are the
    // questions in each.
    struct Case {
        std::string json;
        std::vector<std::size_t> questionsBySection;
    };
    // Properly closed, but nested 200,000 deep, which would exhaust the stack of a parser that
    // recurses without a limit.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // Text that isn't a whole JSON array gives no sections. Within an array, an entry counts if
    // its T is a string, even when L is missing or no list: the sixth case keeps a, b and c with
    // 0, 0 and 1 questions. A question needs both Q and A as strings, which may be empty, and the
    // unknown X does no harm.
    const Case cases[] = {
        {"", {}},
        {R"([{"T": "cut off", "L": [)", {}},
        {R"({"T": "no array"})", {}},
        {std::string(200'000, '['), {}},
        {R"([{"T": "a", "L": )" + deep + "}]", {0}},
        {R"([1, null, {"T": 2}, {"t": "a"}, {"T": "a"}, {"T": "b", "L": {}}, {"T": "c", "L": [{"Q": "", "A": ""}]}])",
         {0, 0, 1}},
        {R"([{"T": "a", "L": [7, {"Q": "q"}, {"A": "a"}, {"Q": [], "A": "a"}, {"Q": "q", "A": "a", "X": 1}]}])", {1}},
    };
    for (const Case& one : cases) {
        // Some documents are hundreds of thousands of characters long, so the trace shows just
        // their start.
        SCOPED_TRACE(one.json.substr(0, 60));
        showHelp(one.json);
        EXPECT_TRUE(shows(Text::kHelpHeader));
        ASSERT_EQ(sectionCount(), one.questionsBySection.size());
        for (std::size_t section = 0; section < sectionCount(); ++section) {
            openSection(section);
            EXPECT_EQ(find<Accordion>()->items.size(), one.questionsBySection[section]);
            pressBack();
        }
    }
}

TEST_F(HelpCenterTest, RowsThatOverflowThePageLeaveTheBackButtonFree) {
    // Thirteen sections in all. If a row lay over the back button it would take the tap, and the
    // card would stay open.
    std::string sections = R"({"T": "a"})";
    for (int i = 0; i < 12; ++i)
        sections += R"(, {"T": "a"})";
    showHelp("[" + sections + "]");
    tapAndWait(menu()->backButton);
    EXPECT_EQ(menu()->openRow, nullptr);
}

TEST_F(HelpCenterTest, ALongQuestionShrinksIntoItsRowAndALongAnswerScrolls) {
    std::string words;
    for (int i = 0; i < 150; ++i)
        words += "many words ";
    const std::string question = words.substr(0, 400);
    // The item is used twice so that the unfolded answer has a question below it to be measured
    // against. The question has 400 characters and the answer 150 * 11 = 1650.
    const std::string item = R"({"Q": ")" + question + R"(", "A": ")" + words + R"("})";
    showHelp(R"([{"T": "a", "L": [)" + item + "," + item + "]}]");
    openSection(0);
    const auto* label = dynamic_cast<Label*>(findText(question));
    EXPECT_LT(label->fittedFontSize(), label->font().size);
    EXPECT_LE(label->height(), entry(0)->title->height());

    tapQuestion(0);
    expectUnfolded(0);
    const Vec2 middle = entry(0)->answerView->worldBounds().centre();
    drag(middle, middle + Vec2{0, 100});
    run(kSettleTime);
    // The drag has to scroll the answer while its entry stays unfolded.
    EXPECT_GT(entry(0)->answerView->offset(), 50);
    EXPECT_TRUE(entry(0)->isSelected());
}

TEST_F(HelpCenterTest, EveryLanguagesHelpFitsWithoutScrolling) {
    // The tablet has the least room for an answer.
    options().screen = kTablet;
    // SetUp has already started the game with the default screen, so it is started again to get
    // the tablet's.
    start();
    // From the first, which the game starts in, through the others and back.
    std::vector<std::string> codes(kShippedCodes.begin() + 1, kShippedCodes.end());
    // The first language comes last, so that it too is reached by a change from another one.
    codes.emplace_back(kShippedCodes.front());
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        openCard(MainMenu::languageRowIndex);
        tapAndWait(flag(code));
        tapAndWait(menu()->backButton);
        openCard(MainMenu::helpRowIndex);
        // Without any sections, the loops of the next check would pass having looked at nothing.
        EXPECT_GT(sectionCount(), 0u);
        expectEveryTextToFit();
        tapAndWait(menu()->backButton);
    }
}
