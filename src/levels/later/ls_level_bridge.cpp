/*
 * Runs the bridge from the first golem to the far end. Event000 judges the party's weapons, and if
 * neither can hurt shields, OnGolemHit counts blows until a popup leads to Event1 and the retreat.
 * Otherwise the later events arm a crossing check that OnStep watches, tie the second golem's life
 * to the boss's, and pay out in EventEnd. The retreat finishes the level too, but without the
 * completion experience, the map variable or the progress.
 */
#include "levels/later/ls_level_bridge.h"

#include "characters/char_controller.h"
#include "combat_data/attack_id.h"
#include "core/level_settings.h"
#include "core/objects/waypoint.h"
#include "core/save/persistence.h"
#include "items/weapon_full_desc.h"
#include "levels/opening/ls_town_script.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"
#include "ui/persistent_ui.h"

namespace {

constexpr float RETREAT = 10;
constexpr float WAIT_BEFORE_RETREAT_FADE = 0.8f;
constexpr int COMPLETION_EXP = 100;
constexpr int ACCEPT_RETREAT = 1;

// The tests run from left to right, so an empty hand or a weapon without rolled parameters counts
// as unable to pierce, as does a value of exactly 0.
bool PiercesShields(const std::shared_ptr<WeaponFullDesc>& weapon) {
    return weapon && weapon->RollableParams && weapon->RollableParams->Get(WeaponAttribute::DmgToShields) > 0;
}

}  // namespace

void LS_LevelBridge::Describe(TypeInfo<LS_LevelBridge>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(entranceGolem), MEMBER(shieldFX), MEMBER(endBoss), MEMBER(endGolem),
                MEMBER(StartBlockVolume), MEMBER(EndBlockVolume), MEMBER(checkpoint));
    type.Handlers(MEMBER(Event000), MEMBER(Event1), MEMBER(FirstBlockerEvent), MEMBER(EventUpbridge),
                  MEMBER(EventBossEncounter), MEMBER(EventArmorPickup), MEMBER(EventEnd));
}
REGISTER_COMPONENT(LS_LevelBridge);

void LS_LevelBridge::OnStep() {
    StoryScript::OnStep();
    // Positions are compared only while EventUpbridge has armed the check. Clearing the flag first
    // thing makes the block, the checkpoint and the blinking sign happen once.
    if (!upbridgeCheck || !AllPlayersAcross()) return;
    upbridgeCheck = false;
    EndBlockVolume->SetActive(true);
    checkpoint->ScriptBlocked = false;
    GUIDriver::BlinkGoSprite();
}

// A hero standing exactly on the line counts as across. With the checkpoint at x = 50, heroes at
// 50 and 62 pass, while 49 and 62 do not.
bool LS_LevelBridge::AllPlayersAcross() const {
    const float line = checkpoint->Object().Position().x;
    return std::ranges::none_of(
        Players(), [&](const Ref<CharController>& hero) { return hero->Object().Position().x < line; });
}

// One piercing weapon in the party is enough. With a single player the first profile stands in for
// the second, so profile 1 is not asked for.
bool LS_LevelBridge::PartyCanPierceShields() {
    const PersDataPtr first = Persistence::GetPData(0);
    const PersDataPtr second = first->NumOfPlayers >= 2 ? Persistence::GetPData(1) : first;
    return PiercesShields(first->GetCurrentWeaponDesc()) || PiercesShields(second->GetCurrentWeaponDesc());
}

// The weapons are judged once, here: changing them later changes nothing.
void LS_LevelBridge::Event000() {
    STANDARD_DIE_HANDLING();
    if (!PartyCanPierceShields()) entranceGolem->OnHit.Add(this, &LS_LevelBridge::OnGolemHit);
}

// A blow that lands only makes the shield flare.
void LS_LevelBridge::OnGolemHit(int /*attackID*/) {
    ++golemHitCounter;
    const Ref<CharController> first = Player();
    const bool fromTheRight =
        first && first->Object().LocalPosition().x > entranceGolem->Object().LocalPosition().x;
    ShowShield(entranceGolem, shieldFX, {0, fromTheRight ? 1.f : -1.f, ""});
    // Blows one to four end here after the flare; the fifth goes on to the popup.
    if (golemHitCounter < BLOWS_BEFORE_GIVING_UP) return;

    // Detached before the popup opens, so further blows neither count nor open it again.
    entranceGolem->OnHit.Remove(this, &LS_LevelBridge::OnGolemHit);
    GUIDriver::OpenPopup(
        LocMID::MM_BRIDGE_00,
        "This golem seems invinsible. There's no weapon at my disposal, that can penetrate its "
        "shield. I need to retreat and find a way to defeat him. Perhaps, Rovadodo would know "
        "anything about it?",
        PopupType::AcceptOnly, &Object(), ACCEPT_RETREAT, NO_EVENT);
    // Only a 0 is raised to 1, so a value set further on in the story survives another failed
    // visit.
    if (Persistence::GetVar(LS_Town_Script::sRovadodoKnows) == 0)
        Persistence::SetVar(LS_Town_Script::sRovadodoKnows, 1);
}

// They fall back off the bridge, and the location stays on the map.
void LS_LevelBridge::Event1() {
    LevelSettings::BeginScript(true);
    // Each hero runs back from where he stands, so one at x = 30 goes to 20 and the distance
    // between two heroes is kept.
    for (const Ref<CharController>& hero : Players())
        RunToX(hero, hero->Object().LocalPosition().x - RETREAT);
    LevelSettings::Instance->TimeToWaitBeforeNextLevel = WAIT_BEFORE_RETREAT_FADE;
    LevelSettings::FinishLevelG();
}

void LS_LevelBridge::FirstBlockerEvent() {
    StartBlockVolume->SetActive(false);
}

void LS_LevelBridge::EventUpbridge() {
    upbridgeCheck = true;
}

void LS_LevelBridge::EventBossEncounter() {
    endBoss->OnDie.Add(this, &LS_LevelBridge::OnBossDied);
}

// His golem falls with him.
void LS_LevelBridge::OnBossDied() {
    endBoss->OnDie.Remove(this, &LS_LevelBridge::OnBossDied);
    if (endGolem->CurrentLife <= 0) return;
    // Life is set to 1 and not to 0, so the golem is still alive when the blow below lands and
    // goes down through ReceiveHit.
    endGolem->CurrentLife = 1;
    HitReaction reaction = HitReaction::Hit;
    endGolem->ReceiveHit(Player(), 0, AttackId::Strike1, UNNUMBERED_HIT, -1, HitFlags::Projectile, reaction);
}

void LS_LevelBridge::EventArmorPickup() {
    PersistentUI::ShowNotification(LocMID::MM_UI_Notification_NewItem, "New item was added!", 2);
    RollNewArmor();
}

// The line at the far end may be crossed again while the picture fades.
void LS_LevelBridge::EventEnd() {
    // Without this test a second crossing would add the experience and the progress again.
    if (LevelSettings::IsFinishing()) return;
    CompleteLevel(COMPLETION_EXP);
    Persistence::SetVar("Map.Deactivate.BridgeLevel", 1);
    Persistence::IncGameProgress();
    LevelSettings::FinishLevelG();
}
