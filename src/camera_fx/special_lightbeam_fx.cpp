/*
 * Places itself beside a target and then does nothing on its own, leaving the strike and the
 * removal to two registered handlers. BlastEvent looks up its victims at the moment of the strike,
 * from the two capsule points. The player aimed at is therefore not hit unless found there.
 */
#include "camera_fx/special_lightbeam_fx.h"

#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/magic_hit.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"

namespace {

constexpr float BESIDE_TARGET = 0.3f;
constexpr float SHAKE_TIME = 0.2f;

}  // namespace

void Special_LightbeamFX::Describe(TypeInfo<Special_LightbeamFX>& type) {
    type.Fields(MEMBER(lowPoint), MEMBER(highPoint), MEMBER(radius), MEMBER(blast), MEMBER(distortion),
                MEMBER(blastAudio), MEMBER(offsetX), MEMBER(offsetY), MEMBER(offsetZ), MEMBER(autotarget),
                MEMBER(doBlast), MEMBER(doSound), MEMBER(audioVol));
    type.Handlers(MEMBER(BlastEvent), MEMBER(EndEvent));
}
REGISTER_COMPONENT(Special_LightbeamFX);

void Special_LightbeamFX::OnStart() {
    if (!autotarget) return;
    if (const auto player = MagicHit::RandomPlayer()) TargetOn(player);
}

void Special_LightbeamFX::TargetOn(Ref<CharController> target) {
    const Vec3 aim = target->Object().LocalPosition();
    // In x and z the place is replaced, but y is shifted from its current value, so each call
    // moves the beam again: with the default offset, a height of 20 becomes 5.94, then -8.12.
    Object().SetLocalPosition(
        {aim.x + BESIDE_TARGET + offsetX, Object().LocalPosition().y + offsetY, aim.z + offsetZ});
    if (doSound) LevelSettings::PlaySound(blastAudio, audioVol);
}

void Special_LightbeamFX::BlastEvent() {
    // Turning doBlast off drops the effects and the camera shake as well as the damage.
    if (!doBlast) return;
    if (blast) blast->SetActive(true);
    if (distortion) distortion->SetActive(true);
    CameraParentBehavior::ShakeCamera(SHAKE_TIME);
    for (const auto& victim : MagicHit::VictimsBetween(lowPoint->Position(), highPoint->Position(), radius))
        MagicHit::Deal(*victim, 1);
}

void Special_LightbeamFX::EndEvent() {
    World::Destroy(&Object());
}
