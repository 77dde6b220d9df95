/*
 * Keeps a character's appearance in step with its state: blood and dissolve on the materials, the
 * look of the running effect, and the stains and particles around it. TakeMaterials and
 * RegisterArmor fill subjMaterials, the list DriveMaterials writes to, and UnregisterArmor takes
 * the armour's renderers out again. ApplyEffectsVisuals chooses a look from characterEffects and
 * enraged, and StopCharFX calls it so that switching one look off can bring up the next.
 */
#include "characters/char_controller.h"
#include "characters/char_fx_applicator.h"
#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/render/model_renderer.h"

namespace {

constexpr Name BloodThresholdParam = "_BloodThreshold";
constexpr Name AdditiveHighlithgParam = "_AdditiveHighlight";
constexpr Name HighlightVectorParam = "_HighlightVector";
constexpr Name DissolveParam = "_DissolveParam";

constexpr float BEHEADED_DISSOLVE = 0.5f;
constexpr float STAIN_SCATTER = 1.5f;
constexpr float STAIN_HEIGHT = -1.2f;
/// The lowest rolls put the stain a little higher, where it can land on things as well as on the floor.
constexpr int RAISED_STAIN_ROLLS = 3;
constexpr float RAISED_STAIN_LIFT = 0.4f;

}  // namespace

void CharController::TakeMaterials() {
    for (const GameObject* part : myAnimator->Object().ChildView()) {
        const auto renderer = part->GetComponent<ModelRenderer>();
        // ExplicitArmor is left out because RegisterArmor adds its renderers below; otherwise its
        // own renderer would be listed twice.
        if (renderer && ExplicitArmor != part) subjMaterials.push_back(renderer);
    }
    if (ExplicitArmor) RegisterArmor(ExplicitArmor);
}

void CharController::RegisterArmor(Ref<GameObject> armor) {
    // Overwrites the link to armour already worn, so that must go through UnregisterArmor first.
    GeneratedArmor = armor;
    for (const auto& renderer : armor->GetComponentsInChildren<ModelRenderer>())
        subjMaterials.push_back(renderer);
    RefreshMaterialParams();
}

void CharController::UnregisterArmor() {
    if (!GeneratedArmor) return;
    // The renderers leave the list while the armour still exists, because IsInside needs it.
    std::erase_if(subjMaterials, [&](const Ref<Renderer>& renderer) {
        return !renderer || renderer->Object().IsInside(*GeneratedArmor);
    });
    World::Destroy(std::exchange(GeneratedArmor, nullptr));
}

void CharController::DriveMaterials() {
    // 1 is unhurt and 0 is no life left: 30 of 120 gives 0.25. Without the cast, integer division
    // would give 0. An override of 0 or more replaces the value.
    const float unbloodied = BloodThresholdParamOverride >= 0
                                 ? BloodThresholdParamOverride
                                 : Clamp01(static_cast<float>(CurrentLife) / MaxLife);
    // The highlight is sent once, on the first pass after materialParamsSet was cleared, while
    // blood and dissolve go out on every pass.
    const bool sendHighlight = !std::exchange(materialParamsSet, true);
    // Drops references that have become null before the loop uses them.
    std::erase(subjMaterials, nullptr);
    for (const Ref<Renderer>& renderer : subjMaterials) {
        Material& material = renderer->GetMaterial();
        material.SetFloat(BloodThresholdParam, unbloodied);
        material.SetFloat(DissolveParam, IsBeheaded ? BEHEADED_DISSOLVE : 0);
        if (!sendHighlight) continue;

        const Ref<GameObject> direction = LevelSettings::Instance->characterAdditiveHighlightDirection;
        material.SetColor(AdditiveHighlithgParam, LevelSettings::Instance->characterAdditiveHighlight);
        material.SetVector(HighlightVectorParam, Vec4(direction ? direction->Right() : Vec3(0), 0));
    }
}

void CharController::ApplyCharFX(int a, bool reset) {
    const auto applicator = GetComponent<CharFXApplicator>();
    (applicator ? applicator : Object().AddComponent<CharFXApplicator>())->ApplyFX(a, reset);
}

void CharController::StopCharFX() {
    if (const auto applicator = GetComponent<CharFXApplicator>()) applicator->DisableFX();
    ApplyEffectsVisuals();
}

void CharController::ApplyEffectsVisuals() {
    if (characterEffects.empty()) {
        if (enraged) ApplyCharFX(CharFX::Enraged);
        return;
    }
    // The oldest effect alone decides, and one without a look of its own, such as Stunned, changes
    // nothing.
    switch (characterEffects.front().effect) {
        case CharacterEffect::Burning: return ApplyCharFX(CharFX::Burned);
        case CharacterEffect::Poisoned: return ApplyCharFX(CharFX::Poisoned);
        case CharacterEffect::Possessed: return ApplyCharFX(CharFX::Greenlit);
        case CharacterEffect::Bluelit: return ApplyCharFX(CharFX::Bluelit);
        default: return;
    }
}

void CharController::SpawnBloodstain(Ref<CharController> targCC, int hitRand) {
    const float angle = Random::Range(0.f, 2 * PI);
    const float distance = Random::Range(0.f, STAIN_SCATTER);
    // A hitRand of 0 to 2 gives -0.9 to -0.7, anything higher -1.3 to -1.1.
    const float height =
        STAIN_HEIGHT + Random::Range(-0.1f, 0.1f) + (hitRand < RAISED_STAIN_ROLLS ? RAISED_STAIN_LIFT : 0);

    const auto stain = World::Instantiate(targCC->bloodstainDecal, &targCC->Object());
    stain->SetLocalPosition(stain->LocalPosition() +
                            Vec3(distance * std::cos(angle), height, distance * std::sin(angle)));
    stain->SetLocalEulerAngles({90, 0, Random::Range(0.f, 360.f)});
    // Placed as a child of the victim to get a spot around it, then handed to the level so that it
    // doesn't follow the victim.
    stain->SetParent(LevelSettings::SPT());
}

void CharController::SpawnHeadBloodfountain(Ref<GameObject> headSocket) {
    World::Instantiate(QarnResources::GetParticleSystem(LibParticlesystem::BloodParticleSystem),
                       headSocket->Position(), LookRotation(Axis::Up, Axis::Forward));
}

void CharController::SpawnFacingEffect(Ref<GameObject> effect, const Vec3& position) const {
    World::Instantiate(effect, position, LookRotation(Facing() * Axis::Right));
}

void CharController::SpawnAura(Ref<GameObject> aura) {
    World::Instantiate(aura, &Object())->SetLocalEulerAngles({0, -90, 0});
}
