// Identifiers of every row of the text table that the screens show (see docs/text.md for where).
#pragma once

#include <string>
#include <string_view>

namespace game::TextIds {

// Terms popup.
inline constexpr std::string_view Service = "Service"; // also the options panel's terms link
// The string, not the constant's name, is what `TextDataResource::GetTextData` looks up. The match
// is exact and case-sensitive, so the string and the table's `id` cell have to change together;
// otherwise the look-up returns nothing.
inline constexpr std::string_view Privacy = "Privacy";
/// The document reader's button to the project's issue tracker.
inline constexpr std::string_view LegalContact = "LegalContact";
// `All` puts this right after `Privacy`, because `LegalContact`, declared in between, is the last
// entry there. Do not work out a position in `All` from the order of the declarations.
inline constexpr std::string_view Accept = "Accept";
// Written with a small "s" in both the name and the string; "GameStart" would be a different
// identifier and would not match this row.
inline constexpr std::string_view Gamestart = "Gamestart";
inline constexpr std::string_view TermsTitle = "TermsTitle";
// `TermsTitle` and `TermsView` are separate rows of the same type, so swapping them still compiles
// and simply shows the wrong text.
inline constexpr std::string_view TermsView = "TermsView";

// Title screen, sign-in and loading.
inline constexpr std::string_view TitleStart = "TitleStart";
// Waiting, failed and offline each have a complete row of their own, so no sentence is put
// together from translated fragments, which would break with the word order of some languages.
inline constexpr std::string_view SignInWaiting = "SignInWaiting";
inline constexpr std::string_view SignInFailed = "SignInFailed";
inline constexpr std::string_view SignInOffline = "SignInOffline";
// A look-up has two different empty outcomes: no value when the table or row is missing, and an
// empty string when the cell is empty. Code that shows the text has to handle both.
inline constexpr std::string_view LoadingText = "LoadingText";

// Main screen, difficulty board, gallery and story viewer.
inline constexpr std::string_view MainStory = "MainStory";
// Keyed apart from `GalleryDetail`, so the wording of either can change without touching the
// other.
inline constexpr std::string_view MainGallery = "MainGallery";
inline constexpr std::string_view MainOptions = "MainOptions";
inline constexpr std::string_view MainDifficulty = "MainDifficulty";
// `FormatText` takes its arguments as text, so the page number has to be turned into a string
// first: with "3" the "{0}" becomes "3". Shown without that step, the braces would appear on
// screen. The row is therefore also listed in `WithPlaceholder`.
inline constexpr std::string_view MainPage = "MainPage"; // "{0}": page number
inline constexpr std::string_view LevelTitle = "LevelTitle";
// The three difficulty names are fixed rows, not built from a number as `TitleId` does, so a
// further difficulty needs its own constant and its own entry in `All`.
inline constexpr std::string_view LevelEasy = "LevelEasy";
inline constexpr std::string_view LevelNormal = "LevelNormal";
inline constexpr std::string_view LevelHard = "LevelHard";
inline constexpr std::string_view GalleryDetail = "GalleryDetail";
// The one constant here whose string differs from its name: the string starts with a small "b".
// Making it match the constant would stop the look-up from finding the row.
inline constexpr std::string_view ButtonLock = "buttonLock";

// Options panel.
inline constexpr std::string_view OptionTitle = "OptionTitle";
// The options panel and the in-game options have separate rows for the same switch (`OptionMusic`
// and `IngameMusic`), so a change of wording has to be made in both to stay consistent.
inline constexpr std::string_view OptionMusic = "OptionMusic";
// Paired with `IngameEffects` in the same way as the music rows.
inline constexpr std::string_view OptionEffects = "OptionEffects";
// On and off are whole rows chosen by the state of a switch; the stored switch values are 1 and 0
// and never these identifiers.
inline constexpr std::string_view OptionOn = "OptionOn";
inline constexpr std::string_view OptionOff = "OptionOff";
// The constant holds an identifier, not a translation. `GetTextData` reads the language at every
// look-up and returns its own string, so text fetched before a language change stays in the old
// language until it is looked up again.
inline constexpr std::string_view OptionLanguage = "OptionLanguage";
inline constexpr std::string_view OptionSignIn = "OptionSignIn";
inline constexpr std::string_view OptionAchievements = "OptionAchievements";
// Easily confused with `OptionReset` on the next line; both are valid identifiers, so the compiler
// cannot notice a swap.
inline constexpr std::string_view OptionDataReset = "OptionDataReset";
inline constexpr std::string_view OptionReset = "OptionReset";
// The reset answers are separate from `IngameRestartYes` and `IngameRestartNo`, so each question
// can have answers worded to fit it.
inline constexpr std::string_view OptionResetYes = "OptionResetYes";
inline constexpr std::string_view OptionResetNo = "OptionResetNo";
// Back and close are two rows; neither stands in for the other when a text is missing, because a
// look-up has no fallback to another identifier.
inline constexpr std::string_view OptionBack = "OptionBack";
inline constexpr std::string_view OptionClose = "OptionClose";

// In-game: play controls, colour panel, in-game options, clear panel.
inline constexpr std::string_view IngameStage = "IngameStage";
// The `Keys` constants from here to `KeysQuit` are all in `All`. Further rows with this prefix,
// such as "KeysPause" and "KeysRestart", exist only as strings in `MorePlay`, so a search for the
// constants alone does not find the whole group.
inline constexpr std::string_view KeysTitle = "KeysTitle";
inline constexpr std::string_view KeysClose = "KeysClose";
inline constexpr std::string_view KeysDigit = "KeysDigit";
inline constexpr std::string_view KeysHold = "KeysHold";
inline constexpr std::string_view KeysArrows = "KeysArrows";
inline constexpr std::string_view KeysErase = "KeysErase";
// One letter away from "KeysNote", a different row listed in `MorePlay`. Using the constant rather
// than a typed string turns a slip of that kind into a compile error.
inline constexpr std::string_view KeysNotes = "KeysNotes";
inline constexpr std::string_view KeysFill = "KeysFill";
inline constexpr std::string_view KeysUndo = "KeysUndo";
// This row is in `All`, while the matching control text `IngameRedo` is in `PlayAids`.
inline constexpr std::string_view KeysRedo = "KeysRedo";
inline constexpr std::string_view KeysHint = "KeysHint";
// Belongs to `All`, although most texts of the Explain panel are in `ExplainPlain` and
// `ExplainTemplates`.
inline constexpr std::string_view KeysExplain = "KeysExplain";
inline constexpr std::string_view KeysTab = "KeysTab";
inline constexpr std::string_view KeysPress = "KeysPress";
inline constexpr std::string_view KeysBack = "KeysBack";
inline constexpr std::string_view KeysFullscreen = "KeysFullscreen";
inline constexpr std::string_view KeysQuit = "KeysQuit";
// Undo is listed in `All` but redo in `PlayAids`, so a loop over just one of the arrays covers
// only half of the pair.
inline constexpr std::string_view IngameUndo = "IngameUndo";
inline constexpr std::string_view IngameErase = "IngameErase";
// The two modes have a row each; the text has to be looked up again with the other identifier when
// the mode changes.
inline constexpr std::string_view IngamePlayMode = "IngamePlayMode";
inline constexpr std::string_view IngameNoteMode = "IngameNoteMode";
inline constexpr std::string_view IngameDeleteNotes = "IngameDeleteNotes";
inline constexpr std::string_view IngameHint = "IngameHint";
// `IngameHint` is a prefix of this identifier. The look-up compares whole identifiers, so the two
// stay apart; a prefix search would mix them up.
inline constexpr std::string_view IngameHintVideo = "IngameHintVideo";
// The colour rows up to `ColorClose` are in `All`, but `ColorContrast` is declared with the play
// aids and listed in `PlayAids`.
inline constexpr std::string_view ColorTitle = "ColorTitle";
inline constexpr std::string_view ColorWhite = "ColorWhite";
inline constexpr std::string_view ColorGray = "ColorGray";
inline constexpr std::string_view ColorBlack = "ColorBlack";
inline constexpr std::string_view ColorClose = "ColorClose";
// This title is independent of `OptionTitle`, which belongs to the options panel outside the game.
inline constexpr std::string_view IngameOptionTitle = "IngameOptionTitle";
inline constexpr std::string_view IngameMusic = "IngameMusic";
inline constexpr std::string_view IngameEffects = "IngameEffects";
// Only this row is in `All`; the question and its two answers (`IngameRestartAsk`,
// `IngameRestartYes`, `IngameRestartNo`) are in `PlayAids`.
inline constexpr std::string_view IngameRestart = "IngameRestart";
inline constexpr std::string_view IngameClose = "IngameClose";
// The clear texts are spread over several lists: title, next and main in `All`, `ClearTime` and
// `ClearNewBest` in `PlayAids`, and "ClearSolvedWith", which takes one argument, in
// `ExplainTemplates`.
inline constexpr std::string_view ClearTitle = "ClearTitle";
inline constexpr std::string_view ClearNext = "ClearNext";
inline constexpr std::string_view ClearMain = "ClearMain";

// Tutorial overlay (the page texts are TutoId(n)).
inline constexpr std::string_view TutoTitle = "TutoTitle";
// A fixed row, not the result of `TutoId(0)`, which would be "tuto00". Numbered tutorial pages
// start at 1.
inline constexpr std::string_view TutoZero = "TutoZero";
// Previous and next are plain rows with no page number in them; the page text comes from
// `TutoId(n)` instead.
inline constexpr std::string_view TutoPrev = "TutoPrev";
inline constexpr std::string_view TutoNext = "TutoNext";
inline constexpr std::string_view TutoClose = "TutoClose";

// Achievements screen (names are TitleId(i), descriptions AchieveDescId(i), i = 0…10).
inline constexpr std::string_view AchieveTitle = "AchieveTitle";
inline constexpr std::string_view AchieveLocked = "AchieveLocked";
// Use this row when there is no date to show. `AchieveUnlockedOn` would then keep its "{0}" on
// screen, since `FormatText` leaves a placeholder without an argument as written.
inline constexpr std::string_view AchieveUnlocked = "AchieveUnlocked";
// The date goes in as finished text, because `FormatText` only inserts strings and does no date
// formatting. Each translation places "{0}" where its own word order needs it.
inline constexpr std::string_view AchieveUnlockedOn = "AchieveUnlockedOn"; // "{0}": the date
inline constexpr std::string_view AchieveClose = "AchieveClose";

// Ads consent dialog and rewarded-video overlay.
inline constexpr std::string_view AdsConsentTitle = "AdsConsentTitle";
// Title, body and the two answers are four rows, so a new language column needs all four cells
// filled: an empty cell is returned as empty text, not replaced by English.
inline constexpr std::string_view AdsConsentBody = "AdsConsentBody";
inline constexpr std::string_view AdsConsentAgree = "AdsConsentAgree";
inline constexpr std::string_view AdsConsentDecline = "AdsConsentDecline";
inline constexpr std::string_view VideoTitle = "VideoTitle";
// Keep the unfilled pattern, or look it up again, for each new number. Once "{0}" has been
// replaced by "5" the result has no placeholder left, so filling it again with "4" would change
// nothing.
inline constexpr std::string_view VideoCountdown = "VideoCountdown"; // "{0}": seconds left
inline constexpr std::string_view VideoClose = "VideoClose";
inline constexpr std::string_view VideoReward = "VideoReward";
// One of the plain video rows: only `VideoCountdown` in this group is listed in `WithPlaceholder`.
inline constexpr std::string_view VideoNone = "VideoNone";

// Notices of the preference store (damaged at start, saves failing) and of a second running copy.
inline constexpr std::string_view StoreDamaged = "StoreDamaged";
// Each cause of a failed save has its own row, so a new cause needs a new constant, an entry in
// `All` and a row in the table, not just a new argument.
inline constexpr std::string_view SaveFailDiskFull = "SaveFailDiskFull";
inline constexpr std::string_view SaveFailReadOnly = "SaveFailReadOnly";
// Distinct from `StoreWaitLocked`: both mention a lock, but they are separate rows and cannot be
// exchanged.
inline constexpr std::string_view SaveFailLocked = "SaveFailLocked";
inline constexpr std::string_view StoreRecreated = "StoreRecreated";
inline constexpr std::string_view StoreWaitLocked = "StoreWaitLocked";
// Declared after the two store rows, yet `All` lists it directly after `SaveFailLocked`, which
// keeps the four save failures together there.
inline constexpr std::string_view SaveFailCannotOpen = "SaveFailCannotOpen";
inline constexpr std::string_view SecondCopy = "SecondCopy";
// Notices of the cloud copy: a save waiting for its retry, a reset waiting for the next sign-in, a failed load.
inline constexpr std::string_view CloudBehind = "CloudBehind";
// The three cloud rows stand for different situations and are stored separately from the
// `SaveFail` rows, so a cloud problem is not reported with a text about the local store.
inline constexpr std::string_view CloudResetPending = "CloudResetPending";
// In `All` the cloud rows follow `SecondCopy` and come just before the closing `LegalContact`.
inline constexpr std::string_view CloudLoadFailed = "CloudLoadFailed";

// In-game play aids: redo, fill notes, timer, mistakes, statistics, restart confirmation, hints without ads.
inline constexpr std::string_view IngameRedo = "IngameRedo";
// The constants of this group, through `StatsClose`, are listed in `PlayAids` and not in `All`.
// Nothing in the language ties a constant to a list, so a new one has to be added by hand or any
// loop over the lists will miss it.
inline constexpr std::string_view IngameFillNotes = "IngameFillNotes";
inline constexpr std::string_view IngameShowTimer = "IngameShowTimer";
inline constexpr std::string_view IngameShowMistakes = "IngameShowMistakes";
// The question is a row of its own, apart from the button text `IngameRestart`, whose identifier
// is only a prefix of this one.
inline constexpr std::string_view IngameRestartAsk = "IngameRestartAsk";
inline constexpr std::string_view IngameRestartYes = "IngameRestartYes";
inline constexpr std::string_view IngameRestartNo = "IngameRestartNo";
inline constexpr std::string_view ColorContrast = "ColorContrast";
// This and the next three constants come last in `PlayAids`, after `StatsClose`: `IngameStats` has
// index 8 there while `IngameNoHints` has index 20. Address entries by identifier, never by an
// index counted from these declarations.
inline constexpr std::string_view IngameNoHints = "IngameNoHints";
inline constexpr std::string_view IngameNoHintsClose = "IngameNoHintsClose";
inline constexpr std::string_view IngameAdsChange = "IngameAdsChange";
// Separate from `IngameAdsChange`; in `PlayAids` this is the final entry, at index 23.
inline constexpr std::string_view IngameAdsOption = "IngameAdsOption";
// Shares its subject with `StatsTitle` but is a different row, so renaming the statistics in one
// place leaves the other as it was.
inline constexpr std::string_view IngameStats = "IngameStats";
inline constexpr std::string_view ClearTime = "ClearTime";
inline constexpr std::string_view ClearNewBest = "ClearNewBest";
inline constexpr std::string_view StatsTitle = "StatsTitle";
// More statistics rows are kept outside this group: "StatsSolved", "StatsStory" and
// "StatsFreePlay" in `MorePlay`, "StatsTechniquesNone" in `ExplainPlain` and "StatsTechniques" in
// `ExplainTemplates`.
inline constexpr std::string_view StatsCleared = "StatsCleared";
inline constexpr std::string_view StatsBestTime = "StatsBestTime";
inline constexpr std::string_view StatsAverageTime = "StatsAverageTime";
inline constexpr std::string_view StatsHintsUsed = "StatsHintsUsed";
// Not the same row as `IngameNoHints`, despite the similar name.
inline constexpr std::string_view StatsNoHint = "StatsNoHint";
inline constexpr std::string_view StatsStreak = "StatsStreak";
// The current and the best streak have separate labels, so each value has to be paired with its
// own identifier.
inline constexpr std::string_view StatsBestStreak = "StatsBestStreak";
inline constexpr std::string_view StatsClose = "StatsClose";

/// The play aids' identifiers, in the order of this file.
inline constexpr std::string_view PlayAids[] = {
    IngameRedo,      IngameFillNotes, IngameShowTimer,  IngameShowMistakes, IngameRestartAsk, IngameRestartYes,
    IngameRestartNo, ColorContrast,   IngameStats,      ClearTime,          ClearNewBest,     StatsTitle,
    StatsCleared,    StatsBestTime,   StatsAverageTime, StatsHintsUsed,     StatsNoHint,      StatsStreak,
    StatsBestStreak, StatsClose,      IngameNoHints,    IngameNoHintsClose, IngameAdsChange,  IngameAdsOption};

/// Every fixed identifier above but the play aids, in the order of this file.
inline constexpr std::string_view All[] = {Service,
                                           Privacy,
                                           Accept,
                                           Gamestart,
                                           TermsTitle,
                                           TermsView,
                                           TitleStart,
                                           SignInWaiting,
                                           SignInFailed,
                                           SignInOffline,
                                           LoadingText,
                                           MainStory,
                                           MainGallery,
                                           MainOptions,
                                           MainDifficulty,
                                           MainPage,
                                           LevelTitle,
                                           LevelEasy,
                                           LevelNormal,
                                           LevelHard,
                                           GalleryDetail,
                                           ButtonLock,
                                           OptionTitle,
                                           OptionMusic,
                                           OptionEffects,
                                           OptionOn,
                                           OptionOff,
                                           OptionLanguage,
                                           OptionSignIn,
                                           OptionAchievements,
                                           OptionDataReset,
                                           OptionReset,
                                           OptionResetYes,
                                           OptionResetNo,
                                           OptionBack,
                                           OptionClose,
                                           IngameStage,
                                           KeysTitle,
                                           KeysClose,
                                           KeysDigit,
                                           KeysHold,
                                           KeysArrows,
                                           KeysErase,
                                           KeysNotes,
                                           KeysFill,
                                           KeysUndo,
                                           KeysRedo,
                                           KeysHint,
                                           KeysExplain,
                                           KeysTab,
                                           KeysPress,
                                           KeysBack,
                                           KeysFullscreen,
                                           KeysQuit,
                                           IngameUndo,
                                           IngameErase,
                                           IngamePlayMode,
                                           IngameNoteMode,
                                           IngameDeleteNotes,
                                           IngameHint,
                                           IngameHintVideo,
                                           ColorTitle,
                                           ColorWhite,
                                           ColorGray,
                                           ColorBlack,
                                           ColorClose,
                                           IngameOptionTitle,
                                           IngameMusic,
                                           IngameEffects,
                                           IngameRestart,
                                           IngameClose,
                                           ClearTitle,
                                           ClearNext,
                                           ClearMain,
                                           TutoTitle,
                                           TutoZero,
                                           TutoPrev,
                                           TutoNext,
                                           TutoClose,
                                           AchieveTitle,
                                           AchieveLocked,
                                           AchieveUnlocked,
                                           AchieveUnlockedOn,
                                           AchieveClose,
                                           AdsConsentTitle,
                                           AdsConsentBody,
                                           AdsConsentAgree,
                                           AdsConsentDecline,
                                           VideoTitle,
                                           VideoCountdown,
                                           VideoClose,
                                           VideoReward,
                                           VideoNone,
                                           StoreDamaged,
                                           SaveFailDiskFull,
                                           SaveFailReadOnly,
                                           SaveFailLocked,
                                           SaveFailCannotOpen,
                                           StoreRecreated,
                                           StoreWaitLocked,
                                           SecondCopy,
                                           CloudBehind,
                                           CloudResetPending,
                                           CloudLoadFailed,
                                           LegalContact};

/// The identifiers whose texts carry the placeholder "{0}" in every language.
inline constexpr std::string_view WithPlaceholder[] = {MainPage, AchieveUnlockedOn, VideoCountdown};

/// The Explain panel's rows without a placeholder: its control and buttons, technique names and titles.
inline constexpr std::string_view ExplainPlain[] = {
    "IngameExplain",
    "ExplainAnd",
    "ExplainShowButton",
    "ExplainShowVideo",
    "ExplainApply",
    "ExplainClose",
    "ExplainCost",
    "ExplainNameFullHouse",
    "ExplainNameNakedSingle",
    "ExplainNameHiddenSingle",
    "ExplainNamePointing",
    "ExplainNameClaiming",
    "ExplainNameNakedPair",
    "ExplainNameHiddenPair",
    "ExplainNameNakedTriple",
    "ExplainNameHiddenTriple",
    "ExplainNameXWing",
    "ExplainNameSwordfish",
    "ExplainNameXYWing",
    "ExplainNameXYZWing",
    "ExplainNameNakedQuad",
    "ExplainNameHiddenQuad",
    "ExplainNameJellyfish",
    "ExplainNameSkyscraper",
    "ExplainNameTwoStringKite",
    "ExplainNameEmptyRectangle",
    "ExplainNameWWing",
    "ExplainNameUniqueRectangle1",
    "ExplainNameUniqueRectangle2",
    "ExplainNameBugPlusOne",
    "ExplainNameFinnedXWing",
    "ExplainNameSimpleColouring",
    "ExplainNameFinnedSwordfish",
    "ExplainNameXChain",
    "ExplainNameXYChain",
    "ExplainTitleMistake",
    "LearnClose",
    "LearnNext",
    "LearnPrevious",
    "LearnMet",
    "LearnShowStep",
    "LearnHideStep",
    "LearnTry",
    "LearnBackToExample",
    "LearnNotesOn",
    "LearnNotesOff",
    "LearnTryDigit",
    "LearnTryNotes",
    "LearnWrongDigit",
    "LearnWrongNote",
    "ExplainLearn",
    "StatsTechniquesNone",
    "LearnAboutFullHouse",
    "LearnAboutNakedSingle",
    "LearnAboutHiddenSingle",
    "LearnAboutPointing",
    "LearnAboutClaiming",
    "LearnAboutNakedPair",
    "LearnAboutHiddenPair",
    "LearnAboutNakedTriple",
    "LearnAboutHiddenTriple",
    "LearnAboutXWing",
    "LearnAboutSwordfish",
    "LearnAboutXYWing",
    "LearnAboutXYZWing",
    "LearnAboutNakedQuad",
    "LearnAboutHiddenQuad",
    "LearnAboutJellyfish",
    "LearnAboutSkyscraper",
    "LearnAboutTwoStringKite",
    "LearnAboutEmptyRectangle",
    "LearnAboutWWing",
    "LearnAboutUniqueRectangle1",
    "LearnAboutUniqueRectangle2",
    "LearnAboutBugPlusOne",
    "LearnAboutFinnedXWing",
    "LearnAboutSimpleColouring",
    "LearnAboutFinnedSwordfish",
    "LearnAboutXChain",
    "LearnAboutXYChain",
    "ExplainNamePointingTriple",
    "ExplainLookBugPlusOne",
    "ExplainLookXYChain",
    "ExplainTitleWrongNotes",
    "ExplainShowNotesApply",
    "ExplainTitleFillNotes",
    "ExplainLookFillNotes",
    "ExplainTitleSolved",
    "ExplainTitleNoStep",
    "ExplainSolved",
    "ExplainNoStep",
};

/// A row whose texts carry the placeholders "{0}" … "{count - 1}", each at least once, in every language.
struct PlaceholderRow {
    // A view that does not own its characters. The entries below use string literals, which last
    // for the whole program; an entry made from a temporary `std::string` would be left dangling.
    std::string_view id;
    // How many different placeholders there are, not the highest index: for "ExplainShowXYWing"
    // the count 8 means "{0}" to "{7}". A caller has to pass at least that many arguments, in
    // index order, or the leftover placeholders show as written. An entry that leaves the count
    // out gets 0, so state it for every template; the entries below range from 1 to 8.
    int count = 0;
};
/// The Explain panel's sentence templates (filled by game/ingame/explain/ExplanationText.cpp).
inline constexpr PlaceholderRow ExplainTemplates[] = {
    {"ExplainRow", 1},
    {"ExplainColumn", 1},
    {"ExplainBox", 1},
    {"ExplainRows", 1},
    {"ExplainColumns", 1},
    {"ExplainFrom", 2},
    {"ExplainLookMistake", 1},
    {"ExplainShowMistake", 2},
    {"ExplainLookFullHouse", 1},
    {"ExplainShowFullHouse", 3},
    {"ExplainLookNakedSingle", 1},
    {"ExplainShowNakedSingle", 2},
    {"ExplainLookHiddenSingle", 1},
    {"ExplainShowHiddenSingle", 3},
    {"ExplainLookLocked", 2},
    {"ExplainShowLocked", 5},
    {"ExplainLookNakedSubset", 2},
    {"ExplainShowNakedSubset", 4},
    {"ExplainLookHiddenSubset", 2},
    {"ExplainShowHiddenSubset", 4},
    {"ExplainLookFish", 2},
    {"ExplainShowFish", 5},
    {"ExplainLookXYWing", 2},
    {"ExplainShowXYWing", 8},
    {"ExplainLookXYZWing", 2},
    {"ExplainShowXYZWing", 5},
    {"ExplainSilent", 1},
    {"LearnPage", 2},
    {"LearnRight", 1},
    {"ClearSolvedWith", 1},
    {"StatsTechniques", 1},
    {"ExplainShowNakedSingleNotes", 2},
    {"ExplainShowHiddenSingleNotes", 3},
    {"ExplainLookTwoLinks", 2},
    {"ExplainShowTwoLinks", 8},
    {"ExplainLookEmptyRectangle", 2},
    {"ExplainShowEmptyRectangle", 8},
    {"ExplainLookWWing", 1},
    {"ExplainShowWWing", 8},
    {"ExplainLookUniqueRectangle", 4},
    {"ExplainShowUniqueRectangle1", 3},
    {"ExplainShowUniqueRectangle2", 7},
    {"ExplainShowBugPlusOne", 2},
    {"ExplainLookFinnedFish", 2},
    {"ExplainShowFinnedFish", 7},
    {"ExplainLookColouring", 1},
    {"ExplainShowColourWrap", 3},
    {"ExplainShowColourTrap", 4},
    {"ExplainLookXChain", 1},
    {"ExplainShowXChain", 5},
    {"ExplainShowXYChain", 5},
    {"ExplainLookWrongNotes", 1},
    {"ExplainShowNotesRuledOut", 1},
    {"ExplainShowNotesMissing", 1},
    {"ExplainShowFillNotes", 1},
    {"ExplainWalkStep", 2},
};

/// Number of tutorial pages ("tuto01" … "tuto07").
inline constexpr int TutoPageCount = 7;
/// Number of achievements (descriptions "AchieveDesc0" … "AchieveDesc10").
inline constexpr int AchieveCount = 11;

/// "title{i}": title of story page and illustration `i` (zero-based), also the name of achievement `i`.
inline std::string TitleId(int i) { return "title" + std::to_string(i); }
/// "story{i}": story text of page and illustration `i` (zero-based).
inline std::string StoryId(int i) { return "story" + std::to_string(i); }
/// "tuto0{n}": text of tutorial page `n`, counted from 1 ("tuto01"; a tenth page would be "tuto010").
inline std::string TutoId(int n) { return "tuto0" + std::to_string(n); }
/// "AchieveDesc{i}": one-line description of achievement `i` (zero-based, in the achievements' order).
inline std::string AchieveDescId(int i) { return "AchieveDesc" + std::to_string(i); }

} // namespace game::TextIds
