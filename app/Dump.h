// The game's state as JSON for the automation driver: the scene, the time, every node and the preferences.
#pragma once

#include <string>

/// `{"scene", "time", "nodes": [{"path","active","visible","text","alpha","interactable","rect"}], "prefs"}`.
/// With `under` (a node path), "nodes" holds only that node and the nodes below it.
std::string DumpState(const std::string& under = "");
