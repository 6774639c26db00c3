// Registration of the main screen "02.Main" with its gallery, options panel and developer panel.
#pragma once

/// Registers "02.Main".
void RegisterMainScene();
