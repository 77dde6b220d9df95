/*
 * Rebuilds the string's three points late in each frame from where its ends and middle are then.
 * The middle is the hand's socket while the attach status is not 0, and t2 otherwise.
 */
#include "camera_fx/bow_trail_controller.h"

#include "characters/char_controller.h"
#include "engine/render/line_renderer.h"

void BowTrailController::Describe(TypeInfo<BowTrailController>& type) {
    type.Fields(MEMBER(t1), MEMBER(t2), MEMBER(t3));
    type.Handlers(MEMBER(ParentCharacterIsHurt), MEMBER(OnWeaponGenerated));
}
REGISTER_COMPONENT(BowTrailController);

void BowTrailController::OnWeaponGenerated() {
    const auto archer = Object().GetComponentInParent<CharController>();
    // Once found, the socket is kept; until then each call tries again.
    if (archer && !attachableT) attachableT = archer->Object().FindDescendant("LeftHandSocket");
}

void BowTrailController::OnStart() {
    myLineRenderer = GetComponent<LineRenderer>();
    // An enemy's bow is part of its template, and is never generated.
    OnWeaponGenerated();
}

void BowTrailController::OnLateFrame() {
    // Without a socket a drawn string simply stays at rest.
    const Ref<GameObject> middle = currentAttachStatus != 0 && attachableT ? attachableT : t2;
    myLineRenderer->Points = {t1->Position(), middle->Position(), t3->Position()};
}
