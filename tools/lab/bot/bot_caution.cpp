#include "ai/ai_controller.h"
#include "ai/ai_game_manager.h"
#include "ai/attacks/zuzodi_attack_script.h"
#include "ai/bosses/special_crystal_golem_mage.h"
#include "camera_fx/fx_lightning_effect.h"
#include "combat_data/data_set.h"
#include "combat_data/projectile_emitter.h"
#include "combat_data/projectile_script.h"
#include "core/level_settings.h"
#include "core/level_space.h"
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

/// A shot flies the length of the screen, and passes by this far aside.
constexpr float IN_THE_LANE = 0.9f;
constexpr float SHOT_RANGE = 12;
/// The ground seldom reaches further to either side of its middle than this and half a step more.
constexpr float NEAR_THE_EDGE = 2;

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
/// A missile or a charge passes a hero who stands this far from its lane in depth.
constexpr float CLEAR_OF_THE_LANE = 0.9f;
/// How fast a hero walks in depth, and how much sooner than that needs it steps out of a shot's lane: a
/// blow of its own may still hold it for a moment.
constexpr float DEPTH_SPEED = 4;
constexpr float SIDESTEP_LEAD_SECONDS = 0.35f;
/// A shot whose missile is not yet in the shooter's hand is taken to fly as the slowest arrow does.
constexpr float SLOWEST_SHOT = 11;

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

}  // namespace

bool Bot::IsShooter(const CharController& enemy) {
    return FiresShots(enemy);
}

// A mage does so everywhere: his mana comes slowly and his book's blows barely scratch a shield, so his
// fights are long, and a blow that he need not have taken is one that his healing spell may not have the mana
// to mend.
bool Bot::IsCareful() const {
    return Persistence::Mode() == GameMode::Challenges || Hero()->CharacterClass == CharClass::Mage;
}

bool Bot::CannotBlock(const CharController& enemy) const {
    const int blow = BlowOf(enemy);
    if (blow == AttackId::None) return false;
    // Only a guard that has learned it stops a shot.
    if (FiresShots(enemy)) return !Hero()->CanBlockArrows && !Hero()->PerkAllowed(Perks::War_BlockArrows);
    // The last blow of a combo breaks through a guard, and so do the crushing blows of the great weapons.
    if (blow == AttackId::Strike4 && !Hero()->PerkAllowed(Perks::War_BlockReds)) return true;
    return Crushes(enemy);
}

bool Bot::Crushes(const CharController& enemy) {
    const int blow = BlowOf(enemy);
    const AttackCollision* entry = blow == AttackId::None || FiresShots(enemy)
                                       ? nullptr
                                       : DataSet::FindAttack(enemy.CurrentWeapon, blow);
    return entry && entry->IsUnblockable();
}

namespace {

/// Where the blow that he winds up or deals lands, or for a shot leaves his hand, in its clip: none for a
/// blow that does neither, as a bolt of lightning from the sky.
struct Landing {
    Asset<AnimationClip> clip;
    const AnimationEvent* event = nullptr;
    float pace = 1;
};

std::optional<Landing> LandingOf(const CharController& enemy) {
    using S = CharStates;
    const int blow = BlowOf(enemy);
    const bool charges = enemy.InState({S::AnimationHash_Superstrike});
    if ((blow == AttackId::None && !charges) || !enemy.myAnimator) return {};
    Animator& animator = *enemy.myAnimator;
    const Asset<AnimationClip> clip =
        animator.ClipIn(animator.SlotOf(charges ? S::AnimationHash_Superstrike : StateOf(blow)));
    if (!clip) return {};
    const auto landing = std::ranges::find_if(clip->events, [](const AnimationEvent& event) {
        return event.message == Name("AttackEvent") || event.message == Name("EventDetachProjectile") ||
               event.message == Name("EventCreateAndDetachProjectile");
    });
    if (landing == clip->events.end()) return {};
    const float speed = animator.GetFloat(charges ? S::sStrikeAttackSpeedMultiplier5 : SpeedOf(blow));
    return Landing{clip, &*landing, speed > 0 ? speed : 1};
}

}  // namespace

std::optional<float> Bot::SecondsToBlow(const CharController& enemy) {
    const std::optional<Landing> landing = LandingOf(enemy);
    if (!landing) return {};
    if (enemy.IsAttackPrepare())
        return std::max(0.f, enemy.attackPrepareTime) + landing->event->time / landing->pace;
    return (landing->event->time - enemy.CurrentAnimationNormalizedTime * landing->clip->length) /
           landing->pace;
}

bool Bot::LoosesMissile(const CharController& enemy) {
    const std::optional<Landing> landing = LandingOf(enemy);
    return landing && landing->event->message != Name("AttackEvent");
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
    pad.Tilt(0, OutOfLane(way.y));
    if (std::abs(way.x) < 2 && landsIn.value_or(0) <= DODGE_LEAD_SECONDS) pad.Tap(PadElement::X);
}

void Bot::EscapeBlow(const CharController& enemy, Vec2 way) {
    const Ref<CharController> hero = Hero();
    const float side = Sign(way.x);
    // A shot is left to fly past in the next lane. What lands by its reach, as a mage's blast about him
    // does, lands there all the same.
    if (FiresShots(enemy) && (LoosesMissile(enemy) || !SecondsToBlow(enemy))) {
        pad.Tilt(0, OutOfLane(way.y));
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
        pad.Tilt(0, OutOfLane(way.y));
    }
}

std::optional<bool> Bot::MeetShot(const CharController& enemy, Vec2 way) {
    // A blast about him lands by its reach, and is run from, not stepped aside of.
    const std::optional<float> loosedIn =
        FiresShots(enemy) && LoosesMissile(enemy) ? SecondsToBlow(enemy) : std::nullopt;
    if (!loosedIn) return {};
    // Once it is loosed the missile itself is watched; a shooter who faces away shoots somebody else.
    if (*loosedIn < 0 || enemy.Facing() == Sign(way.x) || std::abs(way.y) >= CLEAR_OF_THE_LANE) return false;
    const Ref<ProjectileEmitter> emitter = enemy.Object().GetComponentInChildren<ProjectileEmitter>();
    const Ref<ProjectileScript> nocked = emitter && emitter->spawnedProjectile
                                             ? emitter->spawnedProjectile->GetComponent<ProjectileScript>()
                                             : nullptr;
    const float speed = nocked && nocked->speedX != 0 ? std::abs(nocked->speedX) : SLOWEST_SHOT;
    const float arrives = *loosedIn + std::max(0.f, std::abs(way.x) - HALF_A_HERO) / speed;
    const bool crosses = WayOutOfLine({0, 1}, -way.y).y == Sign(way.y);
    const float depth = CLEAR_OF_THE_LANE + std::abs(way.y) * (crosses ? 1 : -1);
    if (arrives > depth / DEPTH_SPEED + SIDESTEP_LEAD_SECONDS || !Notices(enemy)) return false;
    pad.Tilt(0, OutOfLane(way.y));
    return true;
}

float Bot::OutOfLane(float laneOffset) {
    return OutOfLine({0, 1}, -laneOffset).y;
}

Vec2 Bot::OutOfLine(Vec2 across, float aside) {
    // Once it has chosen a side it keeps to it while the threat lasts: the room that it finds changes as
    // it goes, and at the edge of that room it would otherwise turn back at every step.
    constexpr int KEPT_FRAMES = 10;
    const bool keeps =
        Clock::FrameCount() - outOfLineFrame <= KEPT_FRAMES && std::abs(glm::dot(outOfLine, across)) > 0.7f;
    outOfLine = keeps ? across * Sign(glm::dot(outOfLine, across)) : WayOutOfLine(across, aside);
    outOfLineFrame = Clock::FrameCount();
    return outOfLine;
}

Vec2 Bot::WayOutOfLine(Vec2 across, float aside) const {
    // Pressed against the back wall, the front edge or the screen's, stepping away would get it nowhere
    // while the shot flies: it crosses the line instead, which the long draw of a bow leaves time for.
    const Vec2 away = across * (aside < 0 ? -1.f : 1.f);
    const float off = std::abs(aside);
    const auto hasRoom = [&](Vec2 way, float needed) {
        return HasRoomAt(way * (needed / 2)) && HasRoomAt(way * needed) &&
               IsOnScreen(Place().x + way.x * needed);
    };
    const bool awayIsOpen = off >= CLEAR_OF_THE_LANE || hasRoom(away, CLEAR_OF_THE_LANE - off);
    return awayIsOpen || !hasRoom(-away, CLEAR_OF_THE_LANE + off) ? away : -away;
}

bool Bot::HasRoomAt(Vec2 offset) const {
    const Ref<CharController> hero = Hero();
    const Vec3 local = LevelPositionOf(hero->Object()) + Vec3(offset.x, 0, offset.y);
    return hero->TestPositionReachable(LevelSettings::SPT()->TransformPoint(local));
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
        // Square to the line, which runs aslant when he aims at one who is deeper or shallower than himself:
        // along it there is no way out.
        const Vec2 way = OutOfLine({-along.y, along.x}, aside);
        pad.Tilt(way.x, way.y);
        return true;
    }
    return false;
}

bool Bot::LeaveLaneOfShot() {
    for (const Ref<AIController>& brain : AIGameManager::activeAI) {
        const Ref<CharController> enemy = brain->cc();
        // A blow that lands by its reach, and not by what flies, is no shot.
        if (brain->IsFriendly || !brain->IsRunning() || enemy->IsDead() || !FiresShots(*enemy) ||
            !CannotBlock(*enemy) || SecondsToBlow(*enemy))
            continue;
        const Vec2 way = PlaceOf(enemy->Object()) - Place();
        if (std::abs(way.y) > IN_THE_LANE || std::abs(way.x) > SHOT_RANGE || enemy->Facing() == Sign(way.x) ||
            !Notices(*enemy))
            continue;
        // Away from his lane, unless that is into the wall at the ground's edge: then, as from right on it,
        // across it towards the middle of the ground, where there is room. Once it has chosen a side it
        // keeps to it while the shot is coming, or it would waver across the middle of his lane.
        if (laneShooter != enemy || Clock::FrameCount() - laneSeenFrame > 1) {
            laneAway = std::abs(way.y) > 0.2f ? -Sign(way.y) : 0;
            if (laneAway == 0 || laneAway * Place().y > NEAR_THE_EDGE) laneAway = Place().y > 0 ? -1.f : 1.f;
        }
        laneShooter = enemy;
        laneSeenFrame = Clock::FrameCount();
        pad.Tilt(0, laneAway);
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
