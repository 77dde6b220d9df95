#include "ai/ai_controller.h"
#include "ai/ai_game_manager.h"
#include "ai/attacks/zuzodi_attack_script.h"
#include "ai/bosses/special_crystal_golem_mage.h"
#include "camera_fx/fx_lightning_effect.h"
#include "combat_data/data_set.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "lab/bot/bot.h"
#include "modes/challenges/cgm_challenges.h"

namespace {

/// A golem's beam goes along its line of aim; this far aside it passes by.
constexpr float OUT_OF_THE_BEAM = 0.9f;
constexpr float BEAM_RANGE = 21;

/// A ring of magic that races along the ground, or a wall of spikes that crosses it, hurts only who stands:
/// it jumps this long before the front comes, and looks out for them this far.
constexpr float JUMP_AHEAD_SECONDS = 0.2f;
constexpr float MAGIC_SEEN_WITHIN = 8;
constexpr float HALF_A_HERO = 0.3f;

/// A dodge turns blows aside for its first 0.3 s: taken this long before the blow lands, the blow passes
/// through it. Taken at the first sight of a slow wind-up it is over before the blow comes, and its hop
/// back ends within the reach of a long blade.
constexpr float DODGE_LEAD_SECONDS = 0.15f;
/// A guard is raised this long before the blow lands, so that it is up when it does.
constexpr float GUARD_LEAD_SECONDS = 0.2f;
/// Running from a blow, it goes this far beyond the blow's reach before it stops to let it pass.
constexpr float CLEAR_OF_THE_BLOW = 0.4f;

/// The blow that a fighter is winding up or dealing, by its clip.
int BlowOf(const CharController& fighter) {
    using S = CharStates;
    if (fighter.InState({S::AnimationHash_Strike1, S::AnimationHash_Strike1_prepare}))
        return AttackId::Strike1;
    if (fighter.InState({S::AnimationHash_Strike2, S::AnimationHash_Strike2_prepare}))
        return AttackId::Strike2;
    if (fighter.InState({S::AnimationHash_Strike3, S::AnimationHash_Strike3_prepare}))
        return AttackId::Strike3;
    if (fighter.InState({S::AnimationHash_Strike4, S::AnimationHash_Strike4_prepare}))
        return AttackId::Strike4;
    return AttackId::None;
}

/// The state that plays a blow, once its wind-up is over.
Name StateOf(int blow) {
    using S = CharStates;
    switch (blow) {
        case AttackId::Strike1: return S::AnimationHash_Strike1;
        case AttackId::Strike2: return S::AnimationHash_Strike2;
        case AttackId::Strike3: return S::AnimationHash_Strike3;
        default: return S::AnimationHash_Strike4;
    }
}

Name SpeedOf(int blow) {
    using S = CharStates;
    switch (blow) {
        case AttackId::Strike1: return S::sStrikeAttackSpeedMultiplier1;
        case AttackId::Strike2: return S::sStrikeAttackSpeedMultiplier2;
        case AttackId::Strike3: return S::sStrikeAttackSpeedMultiplier3;
        default: return S::sStrikeAttackSpeedMultiplier4;
    }
}

/// A shooter's shot flies as a heavy blow, and it is got out of the way of sideways, in the next lane.
bool FiresShots(const CharController& enemy) {
    const Ref<AIController> brain = enemy.GetComponent<AIController>();
    return brain && brain->attackType != AIAttackType::Melee;
}

/// How long until the first of these events in the clip of the blow that he winds up or deals: below 0 once
/// it has come, none when he deals none or its clip sends none of them.
std::optional<float> SecondsToEvent(const CharController& enemy, std::initializer_list<Name> events) {
    using S = CharStates;
    const int blow = BlowOf(enemy);
    const bool charges = enemy.InState({S::AnimationHash_Superstrike});
    if ((blow == AttackId::None && !charges) || !enemy.myAnimator) return {};
    Animator& animator = *enemy.myAnimator;
    const Asset<AnimationClip> clip =
        animator.ClipIn(animator.SlotOf(charges ? S::AnimationHash_Superstrike : StateOf(blow)));
    if (!clip) return {};
    const auto landing = std::ranges::find_if(clip->events, [&](const AnimationEvent& event) {
        return std::ranges::find(events, event.message) != events.end();
    });
    if (landing == clip->events.end()) return {};
    const float speed = animator.GetFloat(charges ? S::sStrikeAttackSpeedMultiplier5 : SpeedOf(blow));
    const float pace = speed > 0 ? speed : 1;
    if (enemy.IsAttackPrepare()) return std::max(0.f, enemy.attackPrepareTime) + landing->time / pace;
    return (landing->time - enemy.CurrentAnimationNormalizedTime * clip->length) / pace;
}

}  // namespace

bool Bot::IsCareful() {
    return Persistence::Mode() == GameMode::Challenges;
}

bool Bot::CannotBlock(const CharController& enemy) const {
    const int blow = BlowOf(enemy);
    if (blow == AttackId::None) return false;
    // Only a guard that has learned it stops a shot.
    if (FiresShots(enemy)) return !Hero()->CanBlockArrows && !Hero()->PerkAllowed(Perks::War_BlockArrows);
    // The last blow of a combo breaks through a guard, and so do the crushing blows of the great weapons.
    if (blow == AttackId::Strike4 && !Hero()->PerkAllowed(Perks::War_BlockReds)) return true;
    const AttackCollision* entry = DataSet::FindAttack(enemy.CurrentWeapon, blow);
    return entry && entry->IsUnblockable();
}

std::optional<float> Bot::SecondsToBlow(const CharController& enemy) {
    return SecondsToEvent(enemy, {"AttackEvent"});
}

std::optional<float> Bot::SecondsToShot(const CharController& enemy) {
    if (!FiresShots(enemy)) return {};
    return SecondsToEvent(enemy, {"EventDetachProjectile", "EventCreateAndDetachProjectile"});
}

Vec2 Bot::ReachOfBlow(const CharController& enemy) {
    const int blow = BlowOf(enemy);
    const AttackCollision* entry =
        blow == AttackId::None ? nullptr : DataSet::FindAttack(enemy.CurrentWeapon, blow);
    if (!entry) return Vec2(0);
    return {std::abs(entry->position.x) + entry->size.x + HALF_A_HERO, entry->size.z + HALF_A_HERO};
}

bool Bot::StrikesAllRound(const CharController& enemy) {
    const int blow = BlowOf(enemy);
    const AttackCollision* entry = blow == AttackId::None || FiresShots(enemy)
                                       ? nullptr
                                       : DataSet::FindAttack(enemy.CurrentWeapon, blow);
    return entry && entry->position.x - entry->size.x < 0;
}

void Bot::MeetCharge(const CharController& enemy, Vec2 way) {
    const Ref<CharController> hero = Hero();
    const std::optional<float> landsIn = SecondsToBlow(enemy);
    const AttackCollision* charge =
        landsIn ? DataSet::FindAttack(enemy.CurrentWeapon, AttackId::Superstrike) : nullptr;
    if (charge && charge->IsBlockable() && hero->Facing() == Sign(way.x) && hero->CanPerformAction()) {
        if (*landsIn <= GUARD_LEAD_SECONDS) pad.Tap(BlockButton());
        return;
    }
    pad.Tilt(0, way.y > 0 ? -1.f : 1.f);
    if (std::abs(way.x) < 2 && landsIn.value_or(0) <= DODGE_LEAD_SECONDS) pad.Tap(PadElement::X);
}

void Bot::EscapeBlow(const CharController& enemy, Vec2 way) {
    const Ref<CharController> hero = Hero();
    const float side = Sign(way.x);
    // A shot is left to fly past in the next lane.
    if (FiresShots(enemy)) {
        pad.Tilt(0, way.y > 0 ? -1.f : 1.f);
        return;
    }
    // Beyond his reach it lets the blow fall short, and steps in while he recovers.
    if (std::abs(way.x) > ReachOfBlow(enemy).x + CLEAR_OF_THE_BLOW) return;
    // A dodge goes backwards and lets the blow pass through, so it is taken facing him, from on its feet,
    // just before the blow lands; until then it stands ready, and strikes no blow that would tie it up.
    // A hero who carries a load cannot dodge at all.
    const bool mayDodge = hero->PerkAllowed(Perks::War_Evade) || hero->PerkAllowed(Perks::Rog_Evade) ||
                          hero->PerkAllowed(Perks::Mag_Dodge) || hero->PerkAllowed(Perks::Gar_Dodge);
    if (mayDodge && hero->Facing() == side && (hero->IsIdle() || hero->IsWalking()) &&
        hero->CanPerformAction() && IsOnScreen(Place().x - 2 * side)) {
        if (SecondsToBlow(enemy).value_or(0) <= DODGE_LEAD_SECONDS) pad.Tap(PadElement::X);
        return;
    }
    // Otherwise it runs out of his reach, or out of his lane when the screen's edge or a drop is at its back.
    if (IsOnScreen(Place().x - 2 * side) && !IsGapAhead(-side)) {
        pad.Hold(PadElement::RightTrigger);
        pad.Tilt(-side, 0);
    } else {
        pad.Tilt(0, way.y > 0 ? -1.f : 1.f);
    }
}

bool Bot::LeaveLineOfFire() {
    for (const Ref<AIController>& brain : AIGameManager::activeAI) {
        const Ref<Special_CrystalGolemMage> golem = brain->GetComponent<Special_CrystalGolemMage>();
        const Ref<const FXLightningEffect> aim = golem ? golem->LineOfAim() : nullptr;
        if (!aim || brain->cc()->IsDead()) continue;
        const Vec2 muzzle{aim->target.x, aim->target.z};
        const Vec2 along = Normalized(Vec2(aim->start.x, aim->start.z) - muzzle);
        const Vec2 from = Place() - muzzle;
        const float ahead = glm::dot(from, along);
        const float aside = along.x * from.y - along.y * from.x;
        if (ahead < 0 || ahead > BEAM_RANGE || std::abs(aside) > OUT_OF_THE_BEAM || !Notices(*brain->cc()))
            continue;
        // Away from the line; from right on it, across the middle of the ground, where there is room.
        const float away = std::abs(aside) > 0.2f ? Sign(aside * along.x) : (Place().y > 0 ? -1.f : 1.f);
        pad.Tilt(0, away);
        return true;
    }
    return false;
}

bool Bot::JumpOverMagic() {
    const Ref<CharController> hero = Hero();
    if (!hero->IsGrounded() || !hero->IsCanControl()) return false;
    const Vec3 at = hero->Object().Position();
    for (const CastHit& hit : Physics::OverlapSphere(at, MAGIC_SEEN_WITHIN, Layers::Mask({"Triggers"}))) {
        const Ref<ZuzodiAttackScript> magic =
            hit.collider->Object().GetComponentInParent<ZuzodiAttackScript>();
        if (!magic || magic->lifetime <= 0) continue;
        const Bounds bounds = hit.collider->WorldBounds();
        float gap = 0;
        float speed = 0;
        if (magic->DoColliderSphereRadiusChange) {
            // The ring grows evenly to its full size over the time it has left.
            const float radius = bounds.Extents().x;
            const Vec3 way = at - bounds.Center();
            gap = std::sqrt(way.x * way.x + way.z * way.z) - radius - HALF_A_HERO;
            speed = std::max(0.f, magic->finalRadius - radius) / magic->lifetime;
        } else if (magic->DoMovingBox) {
            // The wall slides along its parent's x to its last place over the time it has left.
            const GameObject& wall = hit.collider->Object();
            const float left = magic->lastX - wall.LocalPosition().x;
            const Ref<GameObject> parent = wall.Parent();
            const float heading = parent ? parent->TransformDirection({Sign(left), 0, 0}).x : Sign(left);
            const float aside = at.x - bounds.Center().x;
            if (Sign(aside) != Sign(heading)) continue;
            gap = std::abs(aside) - bounds.Extents().x - HALF_A_HERO;
            speed = std::abs(left) / magic->lifetime;
        } else {
            continue;
        }
        if (gap < 0 || speed <= 0 || gap > speed * JUMP_AHEAD_SECONDS || !Notices(*hero)) continue;
        pad.Tap(PadElement::Y);
        return true;
    }
    return false;
}
