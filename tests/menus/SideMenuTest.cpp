/*
 * Opens and closes the side menu and its cards with taps and the back key, and compares the screen
 * with snapshots taken beforehand. Language and sound are checked in memory, in the database and
 * in what is drawn, also when a write fails or another program holds the database. Many tests let
 * animations finish before they look; those about interruptions act on purpose while something is
 * still moving. The last test presses at random and then expects the screen to be as it was before
 * the menu opened.
 */
#include "SideMenuTest.h"

#include "core/ConfigManager.h"
#include "core/Language.h"
#include "core/SoundManager.h"
#include "core/SqliteManager.h"
#include "harness/Navigating.h"
#include "harness/Playing.h"
#include "menus/start/StartScene.h"
#include "platform/ObjCalls.h"
#include "scenes/dialogs/Toast.h"
#include "support/DiskTrace.h"
#include "support/ForeignLock.h"
#include "support/Looks.h"

#include <random>

using namespace engine;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class SoundPageTest : public SideMenuTest {
protected:
    // Sound that is on goes with a stored mute of 0, an opaque green background and an invisible
    // red one. The knob's comparison is itself a bool: its centre lies left of the red image's x
    // when the sound is on, and not when it is off.
    void expectSound(bool on) {
        EXPECT_EQ(SoundManager::isEnabled(), on);
        EXPECT_EQ(SqliteManager::getSoundMuted(), on ? 0 : 1);
        EXPECT_EQ(findImage("bg_green.png")->opacity(), on ? 255 : 0);
        EXPECT_EQ(findImage("bg_red.png")->opacity(), on ? 0 : 255);
        EXPECT_EQ(knob()->bounds().centre().x < findImage("bg_red.png")->x(), on);
        EXPECT_NE(findImage(on ? "ic_sound0001.png" : "ic_sound0016.png"), nullptr);
    }
};

} // namespace

TEST_F(SideMenuTest, HidesTheBannerAndLeavesTheScreenAsItWas) {
    start();
    // Noted once, before the first opening, so the second round would also show what the first had
    // left behind.
    const auto button = looksOf({screen()->menuBtn});
    const std::size_t children = screen()->contentLayout->children().size();
    // In the second round the banner is hidden to begin with, and closing the menu must not bring
    // it up.
    for (const bool banner : {true, false}) {
        ObjCalls::AdsBannerVisibled(banner);
        openMenu();
        run(kSettleTime);
        EXPECT_FALSE(ObjCalls::AdsBannerIsVisibled());
        EXPECT_EQ(screen()->closeIcon->shownImage(), "ic_close0020.png");
        EXPECT_EQ(screen()->closeIcon->shownColor().a, 255);

        back();
        run(kSettleTime);
        EXPECT_EQ(menu(), nullptr);
        EXPECT_EQ(ObjCalls::AdsBannerIsVisibled(), banner);
        EXPECT_EQ(looksOf({screen()->menuBtn}), button);
        EXPECT_EQ(screen()->contentLayout->children().size(), children);
        EXPECT_TRUE(screen()->backStack.empty());
        EXPECT_TRUE(input().isEnabled());
    }
}

TEST_F(SideMenuTest, ReopensWhileItsButtonIsStillOnItsWayHome) {
    start();
    ObjCalls::AdsBannerVisibled(true);
    const auto atHome = looksOf({screen()->menuBtn});
    openMenu();
    run(kSettleTime);
    const auto inHeader = looksOf({screen()->menuBtn});

    closeMenu();
    // The button is pressed where it is at this very frame, on its way, and not at either end.
    const Vec2 travelling = screen()->menuBtn->worldPosition();
    down(travelling);
    up(travelling);
    run(kSettleTime);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(looksOf({screen()->menuBtn}), inHeader);
    EXPECT_FALSE(ObjCalls::AdsBannerIsVisibled());

    closeMenu();
    run(kSettleTime);
    EXPECT_EQ(looksOf({screen()->menuBtn}), atHome);
    // The state to return to is the one from before the first opening, whatever it was when the
    // second came.
    EXPECT_TRUE(ObjCalls::AdsBannerIsVisibled());
}

TEST_F(SideMenuTest, TheMenuButtonIsWholeWheneverItIsHomeOrTakesTouches) {
    start();
    const Button* button = screen()->menuBtn;
    const Node* icon = screen()->closeIcon;
    const std::string menuSymbol = icon->shownImage();
    for (const bool throughHelp : {false, true}) {
        SCOPED_TRACE(throughHelp ? "after the help centre" : "at once");
        openMenu();
        if (throughHelp) {
            openCard(1);
            back();
            ASSERT_TRUE(awaitInput());
        }
        back();
        // A lone cross where the button belongs, or one that a tap would reach, looks like something to close.
        int loneFrames = 0;
        // Three seconds at 60 frames a second, looked at frame by frame. Home means less than 1
        // unit from the rest height, and reachable means that no menu is open while input is on.
        // In either state the button must be opaque and show the symbol it had before the menu
        // first opened.
        for (int frame = 0; frame < 3 * 60; ++frame) {
            const bool home = std::abs(button->y() - screen()->menuBtnRestY()) < 1;
            const bool reachable = !menu() && input().isEnabled();
            const bool whole = button->opacity() == 255 && icon->shownImage() == menuSymbol;
            if ((home || reachable) && !whole)
                ++loneFrames;
            step();
        }
        EXPECT_FALSE(menu());
        EXPECT_EQ(loneFrames, 0);
    }
}

TEST_F(SideMenuTest, ActionCardsOpenTheirAddressesAndLeaveTheMenuAsItIs) {
    start();
    openMenu();
    for (const unsigned row : {MainMenu::mailRowIndex, MainMenu::rateRowIndex, MainMenu::moreGamesRowIndex}) {
        tap(menu()->rows[row]);
        EXPECT_EQ(menu()->openRow, nullptr);
        EXPECT_TRUE(input().isEnabled());
    }
    // Three taps must give exactly three addresses, in the order of the rows. The first has to be
    // a mail address, and the other two are left open.
    EXPECT_THAT(sandbox().openedAddresses(), ElementsAre(StartsWith("mailto:"), testing::_, testing::_));
    EXPECT_FALSE(find<Toast>());
}

TEST_F(SideMenuTest, ActionCardsSayInTheToastWhenNothingCouldOpenThem) {
    options().language = "de";
    options().opensAddresses = false;
    start();
    openMenu();
    for (const auto& [row, text] : {std::pair(MainMenu::mailRowIndex, Text::kMailNotOpened),
                                    std::pair(MainMenu::rateRowIndex, Text::kPageNotOpened),
                                    std::pair(MainMenu::moreGamesRowIndex, Text::kPageNotOpened)}) {
        SCOPED_TRACE(row);
        tap(menu()->rows[row]);
        run(1);
        EXPECT_TRUE(find<Toast>());
        EXPECT_TRUE(findLabel(text));
        EXPECT_EQ(menu()->openRow, nullptr);
        // The back key has to take away the toast alone, as the next row is tapped in the same
        // menu.
        back();
        run(kSettleTime);
        EXPECT_FALSE(find<Toast>());
        ASSERT_TRUE(menu());
    }
    EXPECT_THAT(sandbox().openedAddresses(), testing::IsEmpty());
}

TEST_F(SideMenuTest, TheIconShowsAPressAndIsLetGoWhenTheBackKeyActs) {
    start();
    openCard(MainMenu::soundRowIndex);
    down(screen()->menuBtn->worldPosition());
    // With a card open the pressed icon shrinks to half its height; further down, with just the
    // menu open, it goes to 0.8.
    EXPECT_FLOAT_EQ(screen()->closeIcon->scaleY(), 0.5f);
    back();
    ASSERT_TRUE(awaitInput());

    down(screen()->menuBtn->worldPosition());
    EXPECT_FLOAT_EQ(screen()->closeIcon->scaleY(), 0.8f);
    // The finger is still down when the back key closes the menu. Its release afterwards must not
    // open the menu again, and the icon must be back at full size.
    back();
    run(kSettleTime);
    up(screen()->menuBtn->worldPosition());
    EXPECT_EQ(menu(), nullptr);
    EXPECT_FLOAT_EQ(screen()->closeIcon->scaleY(), 1);
}

TEST_F(SideMenuTest, CardsAndPagesDoNotDriftWhenOpenedBackToBack) {
    start();
    openMenu();
    run(kSettleTime);
    const auto closed = looksOf({menu(), screen()->menuBtn});
    for (const unsigned row : {MainMenu::soundRowIndex, MainMenu::languageRowIndex, MainMenu::helpRowIndex}) {
        openCard(row);
        const auto open = looksOf({menu(), screen()->menuBtn});
        // The card is closed and reopened three times without time to settle in between, so even a
        // small error in where an animation ends would add up and show in the snapshots.
        for (int round = 0; round < 3; ++round) {
            tapAndWait(menu()->backButton);
            openCard(row);
        }
        EXPECT_EQ(looksOf({menu(), screen()->menuBtn}), open);
        tapAndWait(menu()->backButton);
        run(kSettleTime);
        EXPECT_EQ(looksOf({menu(), screen()->menuBtn}), closed);
    }
}

TEST_F(SideMenuTest, TheLanguageChangesOnTheStartScreenAndBackAgain) {
    start();
    openCard(MainMenu::languageRowIndex);
    // The places of the chosen flag on the card and of another one in the circle. Choosing that
    // other flag makes the two trade places, which the checks below follow in both directions.
    const Vec2 onCard = flag("en")->worldPosition();
    const Vec2 onCircle = flag("fr")->worldPosition();
    // Empties the record of sounds, so that the next check hears nothing but the tap on the flag
    // already chosen.
    takeSounds();
    tap(flag("en"));
    EXPECT_THAT(takeSounds(), testing::IsEmpty());

    tapAndWait(flag("fr"));
    EXPECT_EQ(SqliteManager::getSelectedLocale().code, "fr");
    EXPECT_NE(findText("Réglages"), nullptr);
    for (const int text : {Text::kSound, Text::kLanguage, Text::kRateGame, Text::kContactUs, Text::kMoreGames})
        EXPECT_TRUE(shows(text)) << text;
    EXPECT_NE(findImage("logo_fr.png"), nullptr);
    EXPECT_NEAR((flag("fr")->worldPosition() - onCard).length(), 0, 0.01);
    EXPECT_FLOAT_EQ(flag("fr")->scale(), MenuRow::kFlagScale);

    // The other cards must follow the new language too, although the menu was opened in the old
    // one.
    for (const auto& [row, text] :
         {std::pair{MainMenu::soundRowIndex, Text::kSoundEffects}, {MainMenu::helpRowIndex, Text::kHelpHeader}}) {
        tapAndWait(menu()->backButton);
        openCard(row);
        EXPECT_TRUE(shows(text)) << text;
    }

    tapAndWait(menu()->backButton);
    openCard(MainMenu::languageRowIndex);
    // The old language's flag now sits where the new one's was, fully visible, and a tap on it
    // leads back.
    EXPECT_NEAR((flag("en")->worldPosition() - onCircle).length(), 0, 0.01);
    EXPECT_EQ(flag("en")->shownColor().a, 255);
    tapAndWait(flag("en"));
    EXPECT_NE(findText("Settings"), nullptr);
}

TEST_F(SideMenuTest, ALanguageThatCantBeStoredIsNotTaken) {
    start();
    openCard(MainMenu::languageRowIndex);
    const Vec2 onCard = flag("en")->worldPosition();
    const Vec2 onCircle = flag("fr")->worldPosition();
    {
        // Writes fail within this block. The second attempt comes after it and must go through.
        DiskTrace disk(dataDir());
        disk.refuseWrites(ENOSPC);
        tapAndWait(flag("fr"));
        dismissNotice(Text::kNotSavedNoRoom);
        run(kSettleTime);
    }
    // A refused choice must leave no trace: the language in memory, the stored one, the heading
    // and the places of both flags are all as before the tap.
    EXPECT_EQ(ConfigManager::locale.code, "en");
    EXPECT_EQ(SqliteManager::getSelectedLocale().code, "en");
    EXPECT_NE(findText("Settings"), nullptr);
    EXPECT_EQ(menu()->rows[MainMenu::languageRowIndex]->accessory, flag("en"));
    EXPECT_NEAR((flag("en")->worldPosition() - onCard).length(), 0, 0.01);
    EXPECT_NEAR((flag("fr")->worldPosition() - onCircle).length(), 0, 0.01);
    EXPECT_EQ(flag("fr")->shownColor().a, 255);

    tapAndWait(flag("fr"));
    EXPECT_EQ(SqliteManager::getSelectedLocale().code, "fr");
    EXPECT_NE(findText("Réglages"), nullptr);
}

TEST_F(SideMenuTest, ALanguageWaitsForTheSaveThatAnotherProgramHoldsAndTakesItsNoticeBackOnceStored) {
    start();
    openCard(MainMenu::languageRowIndex);
    // An optional, so that the lock can be let go in the middle of the test and not at its end.
    std::optional<ForeignLock> lock(std::in_place, dataDir());
    tap(flag("fr"));
    run(1); // the flags have traded places
    ASSERT_FALSE(find<Toast>());
    // This tap comes while the first choice still waits for the database, and must be dropped.
    // Were it taken instead, de would end up on the card.
    tap(flag("de"));
    run(2); // the other program lets go 3 s after the tap
    EXPECT_EQ(menu()->rows[MainMenu::languageRowIndex]->accessory, flag("fr")) << "one choice at a time";
    EXPECT_TRUE(findLabel(Text::kNotSavedInUse)) << "told while it lasts";
    EXPECT_EQ(ConfigManager::locale.code, "en") << "not shown before it is stored";
    EXPECT_NE(findText("Settings"), nullptr);

    lock.reset();
    // The waiting choice has to go through soon after the release, without another tap.
    ASSERT_TRUE(runUntil([] { return ConfigManager::locale.code == "fr"; }, 0.1f));
    EXPECT_EQ(SqliteManager::getSelectedLocale().code, "fr");
    EXPECT_TRUE(runUntil([this] { return !find<Toast>(); }, 1)) << "its notice taken back";
    ASSERT_TRUE(awaitInput());
    run(kSettleTime);
    EXPECT_NE(findText("Réglages"), nullptr);
    EXPECT_EQ(menu()->rows[MainMenu::languageRowIndex]->accessory, flag("fr"));
    EXPECT_FALSE(find<Toast>()) << "nor told again";

    // One more change shows that the wait has left nothing blocked.
    tapAndWait(flag("en"));
    EXPECT_EQ(SqliteManager::getSelectedLocale().code, "en");
    EXPECT_NE(findText("Settings"), nullptr);
}

TEST_F(SideMenuTest, AChangeOfLanguageOnThePlayScreenLeadsToItsStartScreen) {
    start();
    ASSERT_TRUE(enterLevel(*this));
    // Opening and closing the menu with no change of language must lead back to the running game,
    // with swipes taken and the banner shown.
    openMenu();
    closeMenu();
    run(kSettleTime);
    EXPECT_TRUE(playing::takesSwipes(*this));
    EXPECT_TRUE(ObjCalls::AdsBannerIsVisibled());

    openCard(MainMenu::languageRowIndex);
    tapAndWait(flag("ru"));
    // The menu stays open after the choice, and closing it is what leads away from the level.
    closeMenu();
    // The screen is leaving now, and takes no other menu.
    input().setEnabled(true);
    // Input has just been forced on, so it can't be what stops this tap; the screen itself has to
    // refuse.
    tap(screen()->menuBtn);
    EXPECT_EQ(menu(), nullptr);

    run(kSettleTime);
    ASSERT_NE(find<StartScene>(), nullptr);
    EXPECT_FALSE(ObjCalls::AdsBannerIsVisibled());
    ASSERT_TRUE(enterLevel(*this));
    EXPECT_TRUE(shows(Text::kHintOneLetter));
    // In UTF-8 the capitals А to Я begin with the byte D0; А itself is D0 90.
    EXPECT_THAT(playing::boardText(*this), StartsWith("\xD0")) << "a Cyrillic capital";
}

TEST_F(SideMenuTest, TheSelectedLanguagesFlagCanBeBroughtOntoTheCard) {
    start();
    openMenu();
    // Changes the language in memory alone. The menu has to bring that flag onto its card without
    // storing anything, so the database still says en at the end.
    ConfigManager::locale = SqliteManager::getLocaleByCode("fr");
    menu()->replaceSelectedLangBtn();
    ASSERT_TRUE(awaitInput());
    EXPECT_EQ(menu()->rows[MainMenu::languageRowIndex]->accessory, flag("fr"));
    EXPECT_EQ(flag("fr")->shownColor().a, 255);
    EXPECT_EQ(SqliteManager::getSelectedLocale().code, "en");
}

TEST_F(SoundPageTest, TheSwitchIgnoresASecondTapAndHoldsAcrossARestart) {
    start();
    openCard(MainMenu::soundRowIndex);
    expectSound(true);
    tap(knob());
    // Five frames later the knob is still on its way. Had the second tap counted, the sound would
    // be on again.
    step(5);
    tap(knob());
    run(kSettleTime);
    expectSound(false);

    // The restarted game must come up with the stored choice.
    start();
    openCard(MainMenu::soundRowIndex);
    expectSound(false);

    // The card closes while the knob moves.
    tap(knob());
    // Closing the card in mid-movement must not lose the choice: once reopened, it has to show the
    // new state, and the database has to hold it.
    back();
    ASSERT_TRUE(awaitInput());
    openCard(MainMenu::soundRowIndex);
    expectSound(true);
}

TEST_F(SoundPageTest, ASwitchThatCantBeStoredGoesBack) {
    start();
    openCard(MainMenu::soundRowIndex);
    {
        // While another program holds the database the mute can't be stored, so the knob must
        // return and the sound stay on. The lock goes with the block, before the last attempt.
        const ForeignLock lock(dataDir());
        tap(knob());
        run(kSettleTime);
        expectSound(true);
        dismissNotice(Text::kNotSavedInUse);
        run(kSettleTime);
    }
    tap(knob());
    run(kSettleTime);
    expectSound(false);
}

TEST_F(SoundPageTest, TheMenuCanSwitchTheSoundWithoutStoringIt) {
    start();
    openMenu();
    // The sound goes off while the stored mute stays 0, so here the state in memory and the one in
    // the database differ.
    menu()->toggleSound(false);
    run(kSettleTime);
    EXPECT_FALSE(SoundManager::isEnabled());
    EXPECT_EQ(SqliteManager::getSoundMuted(), 0);
}

TEST_F(SideMenuTest, ThePrivacyButtonsPauseInputAndTheFirstOpensThePolicy) {
    start();
    openMenu();
    // With this box set, the row opens as a card. Without it, as in the tests of the action cards,
    // a tap on the same row opens an address at once.
    menu()->setPrivacyContentBox();
    openCard(MainMenu::moreGamesRowIndex);
    for (const int text : {Text::kPrivacyPolicy, Text::kPrivacySettings}) {
        tap(findText(Language::getLabel(text)));
        // Input is still off 0.4 s after the tap and on again by 0.6 s. The list holds one address
        // in both rounds, so the second button adds none.
        run(0.4f);
        EXPECT_FALSE(input().isEnabled());
        run(0.2f);
        EXPECT_TRUE(input().isEnabled());
        EXPECT_THAT(openedUrls(), ElementsAre(SDK::getPrivacyUrl()));
    }
    back();
    ASSERT_TRUE(awaitInput());
    EXPECT_EQ(menu()->openRow, nullptr);
}

TEST_F(SoundPageTest, AnyPressAtAnyFrameLeavesTheMenuWhole) {
    start();
    const auto atHome = looksOf({screen()->menuBtn});
    // The fixed seed gives the same presses on every run, so a failure can be repeated. The roll
    // lies between 0 and sides - 1, and sides must not be 0, as it is a divisor.
    std::minstd_rand dice(1);
    const auto roll = [&](std::size_t sides) { return dice() % sides; };

    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // The twelve rounds take each of the three cards four times, twice with input forced on in
        // the odd rounds and twice without.
        openCard(std::array{MainMenu::helpRowIndex, MainMenu::languageRowIndex, MainMenu::soundRowIndex}[round % 3]);
        for (int press = 0; press < 60 && menu(); ++press) {
            // As if something else on the screen had ended its own animation.
            if (round % 2 == 1)
                input().setEnabled(true);
            // Gathered anew for each press, because the one before may have removed widgets, and a
            // kept pointer could then lead to a dead one.
            std::vector<Widget*> widgets = findAll<Widget>();
            std::erase_if(widgets, [](Widget* widget) { return !widget->isTouchEnabled(); });
            const Vec2 somewhere = widgets[roll(widgets.size())]->worldBounds().centre();
            const std::size_t choice = roll(20);
            // Of 20 rolls, 0 is the menu button, 1 and 2 the back key, 3 and 4 the card's back
            // button, and the other 15 some touchable widget. The pause afterwards is 0 to 19
            // frames, so that presses also fall into running animations.
            if (choice == 0)
                tap(screen()->menuBtn);
            else if (choice < 3)
                back();
            else
                tap(choice < 5 ? menu()->backButton->worldPosition() : somewhere);
            step(static_cast<int>(roll(20)));
        }
        run(kSettleTime);
        ASSERT_TRUE(input().isEnabled());
        // The presses may have closed the menu already. Either way the button has to be home
        // afterwards, with no back action left on the stack.
        if (menu())
            closeMenu();
        run(kSettleTime);
        EXPECT_EQ(looksOf({screen()->menuBtn}), atHome);
        EXPECT_TRUE(screen()->backStack.empty());
    }
    openCard(MainMenu::soundRowIndex);
    // The random taps may have left the sound on or off. Whichever it is, the database, the images
    // and the knob have to agree with it.
    expectSound(SoundManager::isEnabled());
}
