/*
 * Prepares a posed picture: Event000 slides the player's display aside and lifts the hero off the
 * set, and Event5 adds the blood to the posed knight.
 */
#include "levels/opening/ls_photobooth.h"

#include "characters/char_controller.h"
#include "characters/inclined_physics.h"
#include "core/level_settings.h"
#include "engine/ui/rect_transform.h"
#include "ui/gui_driver.h"

namespace {

constexpr Vec2 DISPLAY_SHIFT{-300, 0};
constexpr Vec3 HERO_SHIFT{0, 100, 0};

}  // namespace

void LS_Photobooth::Describe(TypeInfo<LS_Photobooth>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(rightKnight));
    type.Handlers(MEMBER(Event000), MEMBER(Event5));
}
REGISTER_COMPONENT(LS_Photobooth);

// The stage is cleared.
void LS_Photobooth::Event000() {
    const Ref<RectTransform> display =
        RectTransform::Of(*LevelSettings::GetGUIDriver()->Object().FindDescendant("Player1UI"));
    display->SetAnchoredPosition(display->AnchoredPosition() + DISPLAY_SHIFT);

    GameObject& hero = Player()->Object();
    // Gravity has to be off, or the hero would drop back from his 100 units of height.
    hero.GetComponent<InclinedPhysics>()->ForceDisableGravity();
    hero.SetLocalPosition(hero.LocalPosition() + HERO_SHIFT);
}

// The blow lands.
void LS_Photobooth::Event5() {
    const Ref<GameObject> head = rightKnight->Object().FindDescendant("HeadNode");
    // The head goes by one of two names, depending on the model, so the second is tried when the
    // first is not found.
    rightKnight->SpawnHeadBloodfountain(head ? head : rightKnight->Object().FindDescendant("mixamorig:Head"));
}
