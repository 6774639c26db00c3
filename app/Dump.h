// The game's state as JSON for the automation driver: the scene, the time, every node and the preferences.
#pragma once

#include <string>

/// `{"scene", "time", "nodes": [{"path","active","visible","text","alpha","interactable","rect"}], "prefs"}`.
std::string DumpState();
