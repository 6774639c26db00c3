// Registration of the in-game scene "04.Ingame" with the engine's scene manager.
#pragma once

namespace engine {
class Scene;
}

namespace ingame {

/// Builds the in-game scene: its layout and its managers, in the order their creation steps need.
void BuildIngameScene(engine::Scene& scene);

} // namespace ingame

/// Registers the scene "04.Ingame".
void RegisterIngameScene();
