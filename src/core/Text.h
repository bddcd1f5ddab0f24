#pragma once

/// The numbers of the interface texts, for `Language::getLabel`. assets/texts/en.txt says how long each may be.
namespace Text {

// Answers and buttons used in several places
inline constexpr int kYes = 74;
inline constexpr int kNo = 75;
inline constexpr int kBack = 27;
inline constexpr int kLevel = 5;

// Toasts
inline constexpr int kNoVideo = 1;
inline constexpr int kNoWordTraceable = 30;
inline constexpr int kNothingToReveal = 31;
inline constexpr int kNoConnection = 34;
inline constexpr int kStoreUnavailable = 36;
inline constexpr int kPageNotOpened = 94;
inline constexpr int kMailNotOpened = 95;

// Saves that failed
inline constexpr int kNotSavedNoRoom = 105;
inline constexpr int kNotSavedInUse = 106;
inline constexpr int kNotSavedUnwritable = 107;
inline constexpr int kWaitingToSave = 108; ///< over the board of a finished level
// Reads that a screen waits for
inline constexpr int kNotReadInUse = 119;
inline constexpr int kNotReadUnreadable = 120;

// Purchases that failed
inline constexpr int kPurchaseFailed = 109;
inline constexpr int kStoreUnreachable = 110;
inline constexpr int kStoreNoAnswer = 111;
// Saves that could not be read at launch
inline constexpr int kSaveMadeAnew = 96;
inline constexpr int kSaveMadeAnewKeeping = 97; ///< "%" stands for the solved levels, the found words, the hints
inline constexpr int kDamagedSaveKeptAs = 98;   ///< "%" stands for the file's name
inline constexpr int kSettingsUnreadable = 99;
inline constexpr int kSettingsUnreadableCoinsLost = 121; ///< in place of 99

// Hint buttons
inline constexpr int kHintWordAndPlace = 2;
inline constexpr int kHintWholeWord = 3;
inline constexpr int kHintOneLetter = 4;

// Side menu and its pages
inline constexpr int kSettings = 11;
inline constexpr int kSound = 12;
inline constexpr int kLanguage = 13;
inline constexpr int kRateGame = 28;
inline constexpr int kContactUs = 29;
inline constexpr int kHelpCentre = 60;
inline constexpr int kHelpDocument = 62; ///< JSON
inline constexpr int kMoreGames = 63;
inline constexpr int kPrivacyPolicy = 64;
inline constexpr int kHelpHeader = 79;
inline constexpr int kSoundEffects = 80;
inline constexpr int kPrivacySettings = 88;

// Rating panel
inline constexpr int kRateEnjoying = 14;
inline constexpr int kRateAskRating = 15;
inline constexpr int kRateNotReally = 16;
inline constexpr int kRateAskReview = 17;
inline constexpr int kRateNoThanks = 19;
inline constexpr int kRateYesGladly = 59;
inline constexpr int kRateYes = 91; ///< 74 with the punctuation of the language

// Celebrations
inline constexpr int kLevelComplete = 20;
inline constexpr int kLevelSolvedAgain = 21;
inline constexpr int kCongratulations = 22;
inline constexpr int kNextPack = 23;
inline constexpr int kNextPackHeadline = 92; ///< 23 as a headline, with the punctuation of the language
inline constexpr int kPackFinished = 24;     ///< "%" stands for the pack's title
inline constexpr int kBonus = 25;
inline constexpr int kAllPacksFinished = 35;
inline constexpr int kPlay = 78;

// Coin store
inline constexpr int kPopular = 32;
inline constexpr int kBestValue = 33;
inline constexpr int kCoinStore = 56;
inline constexpr int kBonusCoins = 58; ///< "%" stands for a number
inline constexpr int kFreeTestPrice = 93;
inline constexpr int kConfirmingPurchase = 90;
inline constexpr int kCoinsBeyondMost = 118; ///< a pack that the balance can't take whole

// Daily reward
inline constexpr int kDailyReward = 37;
inline constexpr int kComeBackDaily = 38;
inline constexpr int kDay = 39;
inline constexpr int kCollect = 40;
inline constexpr int kCoins = 41;
inline constexpr int kCoin = 42;
inline constexpr int kCoinsAfterFew = 117; ///< after 2 to 4, in the languages that say it apart from 41

// How to play
inline constexpr int kHowToPlay = 47;
inline constexpr int kLessonSwipe = 48;
inline constexpr int kLessonHiddenWord = 49;
inline constexpr int kLessonFallingLetters = 50;
inline constexpr int kLessonOrder = 51;
inline constexpr int kLessonHints = 52;
inline constexpr int kLessonHintOneLetter = 53;
inline constexpr int kLessonHintWholeWord = 54;
inline constexpr int kLessonHintWordAndPlace = 55;

// Offer of a rewarded video
inline constexpr int kVideoOfferTitle = 115;
inline constexpr int kVideoOfferQuestion = 116;

// Tutorials
inline constexpr int kSkip = 9;
inline constexpr int kTutorialClue = 82;
inline constexpr int kTutorialFirstLetter = 83;
inline constexpr int kTutorialWholeWord = 84;
inline constexpr int kTutorialWordPath = 85;
inline constexpr int kTutorialDot = 89;

} // namespace Text
