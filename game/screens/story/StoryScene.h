// Registration of the story viewer "03.Story".
#pragma once

/// Registers "03.Story".
void RegisterStoryScene();
