#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Shows a hint's pointer when the gift shop's guided activity is on and the hinted step is not done
// yet; hides it.
void ShowHintWhileGuided(engine::GameObject* indicator, bool stepDone);
void HideHint(engine::GameObject* indicator);

} // namespace game
