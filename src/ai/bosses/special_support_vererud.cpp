/*
 * Makes a healer out of an ordinary striker. OrdinaryStrike picks a wounded fighter at random and
 * cancels the strike when there is none. The strike's clip then calls CustomEventInt, which first
 * draws lightning between hand and weapon and later heals the stored target. OnStep keeps that
 * lightning attached while the two move.
 */
#include "ai/bosses/special_support_vererud.h"

#include "core/g.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "engine/base/random.h"
#include "players/player_spawnpoint.h"

namespace {

// The list is taken by value, so striking out the unfit leaves the caller's own list whole. Null
// means that nobody needs healing.
Ref<CharController> AnyWounded(std::vector<Ref<CharController>> fighters) {
    std::erase_if(fighters, [](const Ref<CharController>& fighter) {
        return fighter->IsDead() || fighter->IsPossessing() || fighter->CurrentLife >= fighter->MaxLife;
    });
    return fighters.empty() ? nullptr : Random::Pick(fighters);
}

}  // namespace

void Special_SupportVererud::Describe(TypeInfo<Special_SupportVererud>& type) {
    type.Fields(MEMBER(thinLightningFX), MEMBER(wpnObj), MEMBER(handObj), MEMBER(prepareCrackle),
                MEMBER(cast));
    type.Handlers(MEMBER(CustomEventInt));
}
REGISTER_COMPONENT(Special_SupportVererud);

void Special_SupportVererud::OnStart() {
    myAI->OnOrdinaryStrike.Add(this, &Special_SupportVererud::OrdinaryStrike);
}

void Special_SupportVererud::OnStep() {
    if (thinLightning) MoveLightning(thinLightning, LevelPositionOf(*handObj), LevelPositionOf(*wpnObj));
}

int Special_SupportVererud::OrdinaryStrike(int attackID, float, float) {
    // This strike goes through without a search for the wounded.
    if (attackID == AttackId::Strike4) return StrikeAnswer::Keep;
    currentSpellTarget = AnyWounded(LevelSettings::GetActiveEnemies());
    return currentSpellTarget ? attackID : StrikeAnswer::Cancel;
}

void Special_SupportVererud::CustomEventInt(int i) {
    if (i == 0) {
        thinLightning = SpawnLightning(
            thinLightningFX, {LevelPositionOf(*handObj), LevelPositionOf(*wpnObj), 2.5f, 0.6f, 0.2f});
        LevelSettings::PlaySound(prepareCrackle, 0.3f);
    }
    if (i == 1) Heal();
}

void Special_SupportVererud::Heal() {
    // While he is possessed the players are his allies, so the target picked among the enemies is
    // replaced.
    if (myCC->IsPossessed()) currentSpellTarget = AnyWounded(PlayerSpawnpoint::GetExistingCharControllers());
    // The clip runs between the choice and the heal, and the target may have died or gone in the
    // meantime.
    if (!currentSpellTarget || currentSpellTarget->IsDead()) return;
    // A level multiplier of 2 heals one and a half life units.
    currentSpellTarget->Heal(RoundToInt(myCC->GetLevelMultiplier() * G::LIFE_MULT * 0.75f), true);
    LevelSettings::PlaySound(cast, 0.3f);
}
