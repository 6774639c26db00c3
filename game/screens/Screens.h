// One call that registers every screen of the game with the scene manager.
#pragma once

/// Registers the terms, main and story screens.
void RegisterScreens();
