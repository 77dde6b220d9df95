/*
 * Writes the shader values of one look to the character's materials, with a strength that changes
 * over time. ApplyFX finds the look's CharFXDesc and, on a reset, starts the fade; DisableFX turns
 * the fade around. OnStep moves `lerp` by `dir`, writes the values, and rests while `started` is
 * false.
 */
#include "characters/char_fx_applicator.h"

#include "characters/char_controller.h"
#include "characters/char_fx_desc.h"
#include "engine/render/renderer.h"

namespace {

constexpr int FADE_IN = 1;
// Twice as fast as the fade in: from 1 to 0 takes half a second.
constexpr int FADE_OUT = -2;

/// In the order of CharFX.
constexpr std::array SHARED_LOOKS = {"CharFXBurnedPrefab",         "CharFXPoisonedPrefab",
                                     "CharFXEnragedPrefab",        "CharFXGreenlitPrefab",
                                     "CharFXGreenlitStrongPrefab", "CharFXZuzodiShieldPrefab"};

}  // namespace

void CharFXApplicator::Describe(TypeInfo<CharFXApplicator>& type) {
    type.Fields(MEMBER(FXPrefabs));
}
REGISTER_COMPONENT(CharFXApplicator);

void CharFXApplicator::ApplyFX(int index, bool reset) {
    // Ids from 100 on pick a shared look: 102 gives 2, CharFXEnragedPrefab. Lower ids index
    // FXPrefabs.
    const int shared = index - ToInt(CharFX::Burned);
    // Beyond the shared looks the path names none.
    const bool known = shared >= 0 && shared < static_cast<int>(SHARED_LOOKS.size());
    const bool own = shared < 0 && index >= 0 && index < static_cast<int>(FXPrefabs.size());
    const Template look = shared >= 0
                              ? Template(std::string("CharacterFX/") + (known ? SHARED_LOOKS[shared] : ""))
                          : own ? FXPrefabs[index]
                                : Template();
    const Ref<GameObject> loaded = look.Get();
    const Ref<CharFXDesc> desc = loaded ? loaded->GetComponent<CharFXDesc>() : nullptr;
    // A failed lookup leaves the present look and its fade untouched.
    if (!desc) {
        Log::ErrorOnce("{}: there is no shader look {}", Object().name, index);
        return;
    }
    myCFXD = desc;
    if (!reset) return;
    started = true;
    lerp = 0;
    dir = FADE_IN;
}

void CharFXApplicator::DisableFX() {
    dir = FADE_OUT;
    // While a look is on, `lerp` grows past 1. Left at 5, it would need two seconds before the
    // fade out began to show.
    lerp = 1;
}

void CharFXApplicator::OnStep() {
    if (!started) return;
    lerp += Clock::STEP * dir;

    const Vec4 fade{1, 1, 1, Clamp01(lerp)};
    for (const Ref<Renderer>& renderer : GetComponent<CharController>()->subjMaterials) {
        if (!renderer) continue;
        Material& material = renderer->GetMaterial();
        material.SetSprite("_FXMap", myCFXD->tex);
        material.SetVector("_FXParams", myCFXD->ParamsA * fade);
        material.SetVector("_FXParams2", myCFXD->ParamsB * fade);
        material.SetColor("_FXColorA", myCFXD->ColorA);
        material.SetColor("_FXColorB", myCFXD->ColorB);
    }
    // Checked after the writes, so the last one leaves a strength of 0 on the materials.
    if (dir < 0 && lerp <= 0) started = false;
}
