/*
 * Gives characters what pickups and zones hold: life, adrenaline, experience, shields, arrows or a
 * message to the character's extension. The handlers that take a CharAndObjectPair remove the
 * pickup through Consume, except for the two zone handlers, which leave the zone in place. The
 * arrow handlers test for room first, so a refused pickup stays for later.
 */
#include "characters/char_controller.h"
#include "characters/char_extension.h"
#include "core/g.h"
#include "core/level_script.h"
#include "core/objects/active_object.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "items/item_full_desc.h"
#include "modes/challenges/in_challenges.h"

namespace {

constexpr float CRYSTAL_SHIELDS = 20;
constexpr float CRYSTAL_VOLUME = 0.2f;
constexpr int ARROWS_IN_BUNDLE = 4;

void Consume(const CharAndObjectPair& pair, Ref<GameObject> pickup) {
    pair.ao->ForceLeave(pair.cc);
    pair.ao->Deactivate();
    pickup->SetActive(false);
    World::Destroy(pickup);
}

/// Most pickups carry their trigger as a child.
void ConsumeWithParent(const CharAndObjectPair& pair) {
    Consume(pair, pair.ao->Object().Parent());
}

// One unit is LIFE_MULT points times the character's own multiplier, rounded only at the end so
// that half units keep their fraction until then.
void HealLifeUnits(CharController& character, float units) {
    character.Heal(RoundToInt(character.LifeMultiplicator * (G::LIFE_MULT * units)), true);
}

bool HasRoomForArrows(const CharController& character) {
    return character.CharacterClass == CharClass::Archer && character.CurrentStamina < character.MaxStamina;
}

// In challenges, a life multiplier of 1.5 and a perk value of 25 give 20 * 1.5 * 1.25 = 37.5,
// which PowerCrystalEvent rounds up to 38 shields.
float CrystalShieldsFor(CharController& character) {
    float shields = CRYSTAL_SHIELDS;
    if (InChallenges()) shields *= character.LifeMultiplicator;
    // Only a player has a record, and with it an item; an enemy let into a pickup has neither.
    const PersDataPtr& record = character.GetPersData();
    const auto item = record ? record->GetCurrentItemDesc() : nullptr;
    if (item && item->Perk == ItemPerk::CrystalAbsorption)
        shields *= static_cast<float>(item->PerkValue) / 100 + 1;
    return shields;
}

void TellExtension(std::string_view message, const CharAndObjectPair& pair) {
    if (const auto extension = pair.cc->GetExt())
        extension->Object().Send(message, pair.ao, Delivery::Optional);
}

}  // namespace

void LevelScript::Heal1Event(Ref<CharController> cc) {
    HealLifeUnits(*cc, 1);
}

void LevelScript::AdrenalineEvent(Ref<CharController> cc) {
    cc->Adrenaline();
}

// Goes through AddExpAll, so it does not matter which character touched the pickup.
void LevelScript::Exp100Event(Ref<CharController>) {
    Persistence::AddExpAll(100);
}

void LevelScript::Exp200Event(Ref<CharController>) {
    Persistence::AddExpAll(200);
}

void LevelScript::PowerCrystalEvent(const CharAndObjectPair& pair) {
    ConsumeWithParent(pair);
    const float shields = CrystalShieldsFor(*pair.cc);
    Log::Debug("Adding shields {}", shields);
    pair.cc->AddShield(CeilToInt(shields));
    QarnResources::PlaySound(LibSoundEffect::CrystalPickup, CRYSTAL_VOLUME);
}

void LevelScript::ArrowPickupEvent(const CharAndObjectPair& pair) {
    if (!HasRoomForArrows(*pair.cc) || !pair.cc->IsTackleActive()) return;
    pair.cc->AddStamina(1);
    // The trigger is the pickup itself here, not a child of it, so its parent must stay.
    Consume(pair, &pair.ao->Object());
}

void LevelScript::OnHealthPickup(const CharAndObjectPair& pair) {
    // Taken at full life too, since nothing here tests for missing life.
    HealLifeUnits(*pair.cc, 0.5f);
    ConsumeWithParent(pair);
}

void LevelScript::OnArrowsPickup(const CharAndObjectPair& pair) {
    if (!HasRoomForArrows(*pair.cc)) return;
    // One missing arrow is enough to use up the whole bundle of four.
    pair.cc->AddStamina(ARROWS_IN_BUNDLE);
    ConsumeWithParent(pair);
}

void LevelScript::OnEnterFire(const CharAndObjectPair& pair) {
    TellExtension("OnEnterFire", pair);
}

void LevelScript::OnEnterMagic(const CharAndObjectPair& pair) {
    TellExtension("OnEnterMagic", pair);
}
