// One call that registers every screen of the game with the scene manager.
#pragma once

/// Registers the screens: stand-ins first, then each real screen, which replaces its stand-in.
void RegisterScreens();
