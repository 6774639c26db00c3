// Runs the main thread's hand-off queue until it is empty, as frames of the game would.
#pragma once

#include "engine/core/MainThread.h"

namespace testing_support {

/// Runs posted actions (and those they post) until none is left; returns how many frames it took.
inline int Pump() {
    int frames = 0;
    while (engine::MainThread::RunPending() > 0)
        ++frames;
    return frames;
}

} // namespace testing_support
