// Plain stand-ins for the screens not yet built, so the whole scene graph can be walked.
#pragma once

/// Registers "+GDPR", "01.Title", "02.Main", "03.Story" and "04.Ingame" as simple screens with buttons
/// along the scene graph. A real screen registered later replaces its stand-in.
void RegisterPlaceholderScenes();
