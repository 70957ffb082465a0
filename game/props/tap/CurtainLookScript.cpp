#include "game/props/tap/CurtainLookScript.h"

#include "engine/core/Reflection.h"
#include "game/props/tap/CurtainHandler.h"

namespace game {

void CurtainLookScript::Start() {
    curtain_ = GetComponent<CurtainHandler>();
}

void CurtainLookScript::LateUpdate() {
    if (!curtain_) {
        return;
    }
    // The first frame shows the state the curtain started in (after every Start has run); a tap
    // changes it later, which one comparison a frame notices.
    if (!shown_) {
        shown_ = true;
        Show(curtain_->isCurtainOpen);
    } else if (curtain_->isCurtainOpen != shownOpen_) {
        Show(curtain_->isCurtainOpen);
        PlaySoundEffect(curtainSound);
    }
}

void CurtainLookScript::Show(bool open) {
    shownOpen_ = open;
    if (closedLook) {
        closedLook->SetActive(!open);
    }
    if (openLook) {
        openLook->SetActive(open);
    }
}

namespace {
const bool registered =
    engine::RegisterType<CurtainLookScript, engine::Behaviour>("CurtainLookScript", [](auto& t) {
        t.field("closedLook", &CurtainLookScript::closedLook);
        t.field("openLook", &CurtainLookScript::openLook);
        t.field("curtainSound", &CurtainLookScript::curtainSound);
    });
} // namespace

} // namespace game
