// The hint refill of a watched rewarded video: the bridge from the ads manager to the player's records.
#pragma once

#include <functional>

namespace ads {

/// Hints in stock after a watched video (set, not added).
inline constexpr int rewardedHintCount = 3;

/// Sets the hint stock to 3 and saves the records locally at once (`UserData::Save(false)`).
void RewardHints();

/// For the hint button with an empty stock: shows a rewarded video through `AdmobManager::Instance`; when it
/// was watched to its reward the stock is refilled and stored (`RewardHints`) before `gameCallback` hears the
/// result. Returns whether a video was shown (false also without a manager).
bool ShowRewardForHints(std::function<void(bool)> gameCallback);

} // namespace ads
