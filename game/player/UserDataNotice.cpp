// The records' notices: built once, then only switched on and off as the store's state changes.
#include "game/player/UserDataNotice.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"

namespace {
// One row per save problem that has its own message. `id` is handed to the translator and
// `english` goes along as its fallback.
struct ProblemText {
    engine::SaveProblem problem;
    std::string_view id;
    std::string_view english; // used when the text table has no row
};
constexpr ProblemText problemTexts[] = {
    {engine::SaveProblem::DiskFull, "SaveFailDiskFull", "Progress can’t be saved: the disk is full"},
    {engine::SaveProblem::ReadOnly, "SaveFailReadOnly", "Progress can’t be saved: the folder is read-only"},
    {engine::SaveProblem::Locked, "SaveFailLocked",
     "Progress can’t be saved: the save file is locked by another program"},
    {engine::SaveProblem::CannotOpen, "SaveFailCannotOpen", "Progress can’t be saved: the save file cannot be opened"},
};
// Linear search of the table. `None` has no row and gives null, which callers must check; a found
// row lives in static storage, so the pointer stays valid.
const ProblemText* TextFor(engine::SaveProblem problem) {
    for (const ProblemText& text : problemTexts)
        if (text.problem == problem) return &text;
    return nullptr;
}
constexpr std::string_view damagedEnglish = "Some settings could not be read. The rest of your progress is kept.";
constexpr std::string_view recreatedEnglish =
    "The data folder was deleted during play. It has been made again and your progress is saved.";
constexpr std::string_view cloudBehindEnglish = "The cloud copy is behind: your progress is sent again shortly";
constexpr std::string_view cloudResetEnglish = "Your cloud copy will be reset the next time you sign in";
} // namespace

UserDataNotice::UserDataNotice(engine::PrefStore& store,
                               std::function<std::string(std::string_view, std::string_view)> translate)
    : store(store), translate(std::move(translate)) {}

// Calling an empty `std::function` would throw, so without a translator the English text is
// returned as it stands.
std::string UserDataNotice::Translated(std::string_view id, std::string_view fallback) const {
    return translate ? translate(id, fallback) : std::string(fallback);
}

// Builds one hidden notice, centred at the top edge and `top` units down. Each is 120 high and
// `Awake` spaces them 132 apart (24, 156, 288, 420), so they stack with gaps of 12 and can all
// show at once.
engine::Node& UserDataNotice::Notice(engine::Node& root, const char* name, float top, engine::Text*& label) {
    auto& node = root.AddChild(name);
    node.rect.anchorMin = node.rect.anchorMax = {0.5f, 0.f};
    node.rect.pivot = {0.5f, 0.f};
    node.rect.position = {0, top};
    node.rect.size = {980, 120};
    node.Add<engine::Image>("", engine::Color::Hex(0x0f1633, 0.9f)).raycastTarget = false;
    auto& text = node.AddChild("Label");
    text.rect.Stretch();
    // On a stretched rect the size is relative to the parent: 980x120 leaves 940x104 for the text.
    text.rect.size = {-40, -16};
    label = &text.Add<engine::Text>("", 36, engine::Color::Hex(0xf6efdc));
    // Must start hidden to match the initial `shown` and `cloudShown`, since the updates touch a
    // node only when its state changes.
    node.SetActive(false);
    return node;
}

void UserDataNotice::Awake() {
    auto& root = engine::SceneManager::AddPersistentCanvas("StoreNotice", sortOrder);
    failedNode = &Notice(root, "SaveFailed", 24, failedLabel);
    damagedNode = &Notice(root, "Damaged", 156, damagedLabel);
    recreatedNode = &Notice(root, "Recreated", 288, recreatedLabel);
    cloudNode = &Notice(root, "Cloud", 420, cloudLabel);
    // Taken as the baseline, so only recreations after this point are announced.
    recreationsShown = store.Recreations();
    if (store.FoundDamaged()) {
        damagedLabel->SetText(Translated("StoreDamaged", damagedEnglish));
        damagedNode->SetActive(true);
        damagedUntil = engine::Time::Now() + damagedSeconds;
    }
}

// A copy that is behind takes precedence over a waiting reset, whose timer keeps running
// underneath: if `behind` clears after 3 of the 8 seconds, the reset text shows for the remaining
// 5.
void UserDataNotice::UpdateCloud() {
    CloudNoticeState state = cloudState ? cloudState() : CloudNoticeState{};
    // Any change of the count restarts the time. `resetsSeen` starts at 0, so resets already
    // waiting at the first poll are told too.
    if (state.resetsPending != resetsSeen) {
        resetsSeen = state.resetsPending;
        resetToldUntil = engine::Time::Now() + damagedSeconds;
    }
    if (resetToldUntil >= 0 && engine::Time::Now() >= resetToldUntil) resetToldUntil = -1;
    int wanted = state.behind ? 1 : resetToldUntil >= 0 ? 2 : 0;
    if (wanted == cloudShown) return;
    cloudShown = wanted;
    cloudNode->SetActive(wanted != 0);
    if (wanted == 1) cloudLabel->SetText(Translated("CloudBehind", cloudBehindEnglish));
    if (wanted == 2) cloudLabel->SetText(Translated("CloudResetPending", cloudResetEnglish));
}

void UserDataNotice::Update() {
    if (damagedUntil >= 0 && engine::Time::Now() >= damagedUntil) {
        damagedNode->SetActive(false);
        damagedUntil = -1;
    }
    // Tested before the expiry, so another recreation while the notice is up extends it: one at 10
    // s and one at 15 s keep it until 23 s.
    if (store.Recreations() != recreationsShown) {
        recreationsShown = store.Recreations();
        recreatedLabel->SetText(Translated("StoreRecreated", recreatedEnglish)); // in the language of the moment
        recreatedNode->SetActive(true);
        recreatedUntil = engine::Time::Now() + damagedSeconds;
    } else if (recreatedUntil >= 0 && engine::Time::Now() >= recreatedUntil) {
        recreatedNode->SetActive(false);
        recreatedUntil = -1;
    }
    UpdateCloud();
    const engine::SaveProblem problem = store.CurrentSaveProblem();
    // Leaves on most frames, so per-frame work has to stay above this line.
    if (problem == shown) return;
    shown = problem;
    failedNode->SetActive(problem != engine::SaveProblem::None);
    // For `None` there is no row; the label keeps its old text, unseen because the node is already
    // hidden.
    if (const ProblemText* text = TextFor(problem)) failedLabel->SetText(Translated(text->id, text->english));
}
