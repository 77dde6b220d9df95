/*
 * Sets a fighter up and answers who it is and what it carries. OnCreate numbers it, adds it to the
 * shared list that All filters, and collects its components before measuring clips, since the
 * timings need the animator and the player flag. OnStart then fetches a player's record into
 * `pdata`, from which the weapon, item and armour queries read; without a record they give null, 0
 * or false. The list and the id counters are shared by all fighters and start afresh in
 * Phase::Reset.
 */
#include "characters/char_controller.h"

#include "ai/ai_controller.h"
#include "characters/char_extension.h"
#include "characters/framerater.h"
#include "characters/inclined_physics.h"
#include "combat_data/data_set.h"
#include "core/g.h"
#include "core/rules/mode_rules.h"
#include "core/save/persistence.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/phase.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "items/armor_full_desc.h"
#include "items/weapon_full_desc.h"
#include "players/player_controller.h"

namespace {

constexpr float FIGHT_VOLUME = 0.2f;
/// The grace ends a little before the get-up clip does, and players get some more.
constexpr float GETUP_LEAD = 0.1f;
constexpr float PLAYER_GETUP_BONUS = 0.3f;
constexpr int OLD_STYLE_LIFE_FACTOR = 10;

int gID = 0;
std::vector<Ref<CharController>> everybody;

// Statics outlive the characters, so without this the numbering would run on and the list would
// keep its old entries.
const PhaseHook resetHook(Phase::Reset, [] {
    gID = 0;
    CharController::globalAttackID = 0;
    everybody.clear();
});

}  // namespace

REGISTER_COMPONENT(CharController);

std::vector<Ref<CharController>> CharController::All() {
    std::vector<Ref<CharController>> active;
    for (const Ref<CharController>& character : everybody) {
        // Inactive characters are skipped but stay in `everybody`, so one that is activated again
        // returns at its old place in the order.
        if (character && character->Object().ActiveInHierarchy() && !character->Object().IsDoomed()) {
            active.push_back(character);
        }
    }
    return active;
}

void CharController::OnCreate() {
    ID = gID++;
    // References to destroyed characters are cleared out here, whenever a new one is created.
    std::erase(everybody, nullptr);
    everybody.push_back(this);
    if (!avatar) avatar = Asset<Sprite>("Icons/dummy");
    // Taken before later equipment can change them, as RestoreOwnMoveset needs the original
    // values.
    ownWeaponRow = CurrentWeapon;
    ownCanDecapitate = CanDecapitate;
    ActualTimeToComboAttacks = TimeToComboAttacks;

    if (MaxLife < G::LIFE_MULT) {
        Log::Warning("Error! {} charController has old-style lifebars, needs to be re-done!", Object().name);
        // Both are scaled alike, so the filled share stays the same: 15 of 30 becomes 150 of 300.
        MaxLife *= OLD_STYLE_LIFE_FACTOR;
        CurrentLife *= OLD_STYLE_LIFE_FACTOR;
    }
    // Follows the conversion above, so the bars start level with the pools instead of trailing
    // toward them.
    LifeInertia = CurrentLife;
    MagicLifeInertia = CurrentMagicLife;
    TempShieldsInertia = TempShields;

    TakeComponents();
    TakeClipTimings();
    TakeMaterials();
    ApplyAnimationsOverrides();
    if (slideParticleSystem) slideParticleSystem->Stop();
}

void CharController::TakeComponents() {
    myAIController = GetComponent<AIController>();
    // TakeClipTimings and OnStart rely on this flag, so the brain must be looked up first.
    IsPlayer = !myAIController;
    myCharExt = GetComponent<CharExtension>();
    physComp = GetComponent<InclinedPhysics>();
    myFramerater = Object().GetComponentInChildren<Framerater>();
    myAnimator = Object().GetComponentInChildren<Animator>();

    myAudioSource = GetComponent<AudioSource>();
    if (myAudioSource) myAudioSource->Volume = FIGHT_VOLUME;

    capsCollider = GetComponent<CapsuleCollider>();
    if (capsCollider) {
        capsColliderInitalHeight = capsCollider->GetHeight();
        capsColliderInitalRadius = capsCollider->GetRadius();
    } else {
        Log::Error("Char controller without capsule collider... weird");
    }

    throwHandle = Object().FindDescendant("ThrowHandle");
    if (!throwHandle) Log::Error("{} Assign throwHanle please!", Object().name);
}

void CharController::TakeClipTimings() {
    // The speed that fits the clip into `TimeHurt`: a clip of 0.6 seconds with a TimeHurt of 0.3
    // plays at 2. TimeHurt must not be 0.
    hurtSpeedMultiplier = myAnimator->ClipIn("TestCharacter-Hurt1")->length / TimeHurt;
    // A value that is already set wins over the measured one.
    if (AverageGetupSpeed != 0) return;
    const auto getup =
        GetupAnimationOverride ? GetupAnimationOverride : myAnimator->ClipIn("TestCharacter-Getup");
    // Holds seconds, despite its name: a clip of 1.5 seconds gives 1.4 for an enemy and 1.7 for a
    // player.
    AverageGetupSpeed = getup->length - GETUP_LEAD + (IsPlayer ? PLAYER_GETUP_BONUS : 0);
}

void CharController::OnStart() {
    // A rogue's superstrike throws the weapon, which cannot be done on the run.
    if (CharacterClass == CharClass::Rogue) myAnimator->SetBool("SuperstrikeTransitionEnabled", false);
    if (!IsPlayer) return;

    if (const auto controller = GetComponent<PlayerController>()) {
        pdata = Persistence::GetPData(controller->PlayerID);
        Log::Debug("{} pid {}", Object().name, controller->PlayerID);
    }
    ProcessUtilitySlot();
}

void CharController::OnDisable() {
    // The qualified call asks whether the component is running; the plain name would find
    // CharController's own IsRunning, which is about the run animation. The possessor ends the
    // possession, as this body is going away.
    if (DovirezizPossessed && DovirezizPossessor && DovirezizPossessor->Component::IsRunning()) {
        DovirezizPossessor->DovirezizPossessEnd();
    }
    DropVictim();
}

void CharController::Validate() const {
    if (!GetComponent<InclinedPhysics>()) Complain("a fighter needs an InclinedPhysics");
    if (!GetComponent<CapsuleCollider>()) Complain("a fighter needs a CapsuleCollider");
    if (!Object().GetComponentInChildren<Framerater>(Search::IncludeInactive)) {
        Complain("a fighter needs a model with a Framerater");
    }
    if (!Object().FindDescendant("ThrowHandle")) Complain("a fighter needs a ThrowHandle");
    if (MaxLife < G::LIFE_MULT) Complain("MaxLife must be at least 100");
    if (CurrentWeapon < 0 || CurrentWeapon >= std::ssize(DataSet::attackCollisions)) {
        Complain("CurrentWeapon names no row of the attack table");
    }
}

void CharController::UpdatePData() {
    // Uses this component's PlayerID, not the PlayerController's as OnStart does, so that field
    // must be set first.
    pdata = Persistence::GetPData(PlayerID);
}

// The pointer is borrowed from the record, so fetch it anew instead of keeping it across a change
// of equipment.
const WeaponFullDesc* CharController::Weapon() const {
    return pdata ? pdata->GetCurrentWeaponDesc().get() : nullptr;
}

const ItemFullDesc* CharController::Item() const {
    return pdata ? pdata->GetCurrentItemDesc().get() : nullptr;
}

int CharController::WeaponValue(WeaponAttribute attribute) const {
    const WeaponFullDesc* weapon = Weapon();
    return weapon ? weapon->RollableParams->Get(attribute) : 0;
}

bool CharController::Wields(WeaponSkin skin) const {
    const WeaponFullDesc* weapon = Weapon();
    return weapon && weapon->Skin == skin;
}

bool CharController::WeaponHasPerk(WeaponPerk perk) const {
    const WeaponFullDesc* weapon = Weapon();
    return weapon && weapon->HasPerk(perk);
}

bool CharController::ArmorHasPerk(ArmorPerk perk) const {
    const auto armor = pdata ? pdata->GetCurrentArmorDesc() : nullptr;
    return armor && armor->HasPerk(perk);
}

// For a player the record alone decides, and `npcDefault` is ignored. Others have a brain by the
// definition of IsPlayer, so `myAIController` can be read without a check.
bool CharController::PerkAllowed(Perks perk, bool npcDefault) const {
    if (IsPlayer) return pdata && pdata->HasPerk(perk);
    return perk == Perks::War_BlockReds ? myAIController->CanBlockReds : npcDefault;
}

float CharController::GetLevelMultiplier() const {
    // A player whose record is absent falls back to CalculatedLevel, like an enemy.
    return ModeRules::Current().LevelMultiplier(IsPlayer && pdata ? pdata->charLevel : CalculatedLevel);
}

// Never null: it falls back to the throw handle, then to the object itself. The fallback is cached
// as well, so the search and the warning are not repeated on each call.
Ref<GameObject> CharController::GetSpineNode() {
    if (!spineNode) spineNode = Object().FindDescendant("mixamorig:Spine2");
    if (!spineNode) {
        Log::Warning("Can't find the spine2 node! using fallback");
        spineNode = throwHandle ? throwHandle : &Object();
    }
    return spineNode;
}

// Searches on each call and, unlike GetSpineNode, may return null.
Ref<GameObject> CharController::GetHeadNode() const {
    const auto node = Object().FindDescendant("HeadNode");
    return node ? node : Object().FindDescendant("mixamorig:Head");
}
