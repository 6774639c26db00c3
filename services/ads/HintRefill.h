// The hint refill of a watched rewarded video: the ads manager's side; the records' side comes as a seam.
#pragma once

#include <functional>

namespace ads {

/// For the hint button with an empty stock: shows a rewarded video through `AdmobManager::Instance`; when it
/// was watched to its reward, `refill` (the records' refill, which stores them) runs before `gameCallback` hears
/// the result. Returns whether a video was shown (false also without a manager).
bool ShowRewardForHints(std::function<void()> refill, std::function<void(bool)> gameCallback);

} // namespace ads
