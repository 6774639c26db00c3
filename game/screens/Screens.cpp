// The list of screens. Add a screen's registration below the stand-ins.
#include "game/screens/Screens.h"

#include "game/screens/placeholder/PlaceholderScenes.h"

void RegisterScreens() { RegisterPlaceholderScenes(); }
