/*
 * Gathers the steps that level scripts share: moving actors, changing sides, effects, lines,
 * rewards, music and the end of a level. All but PlayLines are static and keep no state here; they
 * act on the components of the actor they are given, or on the level's and the players' shared
 * records. Components fetched without a test have to be present on the actor.
 */
#include "levels/story_script.h"

#include "ai/ai_controller.h"
#include "camera_fx/base_fx_script.h"
#include "camera_fx/lightning.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "players/my_action_input.h"
#include "players/player_spawnpoint.h"

namespace {

// Takes the local z, because targets are given in the level root's frame.
Vec3 AtOwnDepth(Ref<Component> actor, float x) {
    return {x, 0, actor->Object().LocalPosition().z};
}

}  // namespace

void StoryScript::Describe(TypeInfo<StoryScript>& type) {
    type.Inherits<LevelScript>();
}
REGISTER_COMPONENT(StoryScript);

std::vector<Ref<CharController>> StoryScript::Players() {
    return PlayerSpawnpoint::GetExistingCharControllers();
}

Ref<CharController> StoryScript::Player(int index) {
    return PlayerSpawnpoint::GetPlayerCC(index);
}

Ref<ScriptController> StoryScript::Puppet(Ref<Component> actor) {
    return actor->GetComponent<ScriptController>();
}

void StoryScript::TakeControl(Ref<Component> actor) {
    // An actor may lack a brain, so it is tested for. The puppet is not, and must exist.
    if (const auto brain = actor->GetComponent<AIController>()) brain->SetEnabled(false);
    Puppet(actor)->SetEnabled(true);
}

void StoryScript::WalkTo(Ref<Component> actor, const Vec3& target, int evtID) {
    Puppet(actor)->Goto(ScriptTarget::Goto, target, evtID);
}

void StoryScript::RunTo(Ref<Component> actor, const Vec3& target, int evtID) {
    Puppet(actor)->Goto(ScriptTarget::Runto, target, evtID);
}

void StoryScript::WalkToX(Ref<Component> actor, float x, int evtID) {
    WalkTo(actor, AtOwnDepth(actor, x), evtID);
}

void StoryScript::RunToX(Ref<Component> actor, float x, int evtID) {
    RunTo(actor, AtOwnDepth(actor, x), evtID);
}

void StoryScript::SetFriendly(Ref<Component> actor, bool friendly) {
    actor->GetComponent<CharController>()->SetFriendly(friendly);
    // The brain is required here, so this does not suit a character without an AIController.
    actor->GetComponent<AIController>()->IsFriendly = friendly;
}

void StoryScript::TurnHostile(const std::vector<Ref<AIController>>& brains) {
    for (const Ref<AIController>& brain : brains) {
        // Empty references are passed over, so a list may name characters who are gone.
        if (brain) brain->ParentCharacterIsHurt();
    }
}

void StoryScript::KnockOut(Ref<CharController> victim, Ref<CharController> attacker) {
    // Shields and magic life go first and life drops to 1, so that the weak hit below is enough to
    // fell anybody.
    victim->CurrentMagicLife = 0;
    victim->TempShields = 0;
    victim->CurrentLife = 1;
    HitReaction reaction = HitReaction::Hit;
    victim->ReceiveHit(attacker, attacker ? attacker->CurrentWeapon : 0, AttackId::Strike4, UNNUMBERED_HIT, 1,
                       HitFlags::None, reaction);
}

void StoryScript::ShowShield(Ref<CharController> character, const Template& look, const FXParams& params) {
    const Ref<GameObject> shield = World::Instantiate(look, &character->Object());
    const auto script = shield->GetComponent<BaseFXScript>();
    // An effect without this script stays as it was spawned, with neither parameters nor a new
    // rotation.
    if (!script) return;
    script->fxParams = params;
    if (!script->ShouldResetRotation()) return;
    // Rotation is relative to the parent. Cleared while under the character, it would still turn
    // with him, so it is cleared under the level and the shield is then handed back.
    shield->SetParent(LevelSettings::SPT());
    shield->SetLocalRotation({});
    shield->SetParent(&character->Object());
}

void StoryScript::SpawnLightning(const Vec3& from, const Vec3& to, float seconds) {
    SpawnPlainLightning(QarnResources::GetFX(LibFX::LightningFX), from, to, seconds);
}

void StoryScript::PlayLines(std::initializer_list<LocMID> lines, float delay, int evtID) {
    // Compares addresses, not values, so a line that occurs twice still sends the event only at
    // the end. The loop must therefore go by reference. An empty list plays nothing and sends no
    // event.
    for (const LocMID& line : lines)
        PlayLine(line, delay, &line == std::prev(lines.end()) ? evtID : NO_EVENT);
}

void StoryScript::GrantWeaponProperty(WeaponRollAttribute property, bool discardAllowed) {
    for (const int player : PlayerList().Indices()) {
        std::vector<WeaponRollAttribute>& properties = Persistence::GetPData(player)->WeaponRollAttributes;
        // Added only if absent, so repeated grants leave one entry in the record.
        if (std::ranges::count(properties, property) == 0) properties.push_back(property);
    }
    // Rolled after the records are updated, since the new weapon is to have the property.
    RollNewWeapon({}, discardAllowed);
}

void StoryScript::PlayMusic(const Asset<AudioClip>& tune) {
    const Ref<AudioSource> music = LevelSettings::GetMusicAudioSource();
    music->Clip = tune;
    // An earlier scene may have bent the pitch of this shared source.
    music->Pitch = 1;
    music->Play();
}

void StoryScript::FinishOnSkipKey() {
    if (MyActionInput::GetKeyDownB(0, KKeyRemappable::Start)) SkipToNextLevel();
}

void StoryScript::SkipToNextLevel() {
    // Must be cleared before the finish is asked for, or the usual wait would apply.
    LevelSettings::Instance->TimeToWaitBeforeNextLevel = 0;
    LevelSettings::FinishLevelG();
}
