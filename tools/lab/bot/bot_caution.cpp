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
/// A blow's box strikes whatever of a hero's body it touches: the body reaches this far from his middle.
constexpr float A_HEROS_GIRTH = 0.5f;

/// A dodge turns blows aside for its first 0.3 s: taken this long before the blow lands, the blow passes
/// through it. Taken at the first sight of a slow wind-up it is over before the blow comes, and its hop
/// back ends within the reach of a long blade.
constexpr float DODGE_LEAD_SECONDS = 0.15f;
/// A guard is raised this long before the blow lands, so that it is up when it does.
constexpr float GUARD_LEAD_SECONDS = 0.2f;
/// Running from a blow, it goes this far beyond the blow's reach before it stops to let it pass.
constexpr float CLEAR_OF_THE_BLOW = 0.4f;
/// How fast a hero runs, and the moment it needs beyond a dodge's lead to take it once it is free.
constexpr float RUN_SPEED = 5;
constexpr float ESCAPE_SPARE_SECONDS = 0.1f;
/// How far it runs from a blow before it has left the blow's reach.
constexpr float RUN_OUT = 2;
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

/// Whether the hero has learned to dodge.
bool MayDodge(const CharController& hero) {
    return hero.PerkAllowed(Perks::War_Evade) || hero.PerkAllowed(Perks::Rog_Evade) ||
           hero.PerkAllowed(Perks::Mag_Dodge) || hero.PerkAllowed(Perks::Gar_Dodge);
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

namespace {

Vec2 ReachOf(const CharController& fighter, int blow) {
    const AttackCollision* entry =
        blow == AttackId::None ? nullptr : DataSet::FindAttack(fighter.CurrentWeapon, blow);
    if (!entry) return Vec2(0);
    return {std::abs(entry->position.x) + entry->size.x + A_HEROS_GIRTH, entry->size.z + A_HEROS_GIRTH};
}

/// The blow that a fighter's next press of the key begins: the next of his combo while it goes on.
int NextBlowOf(const CharController& fighter) {
    const int last = fighter.lastAttackID;
    const bool chains = fighter.timeSinceLastAttack < fighter.ActualTimeToComboAttacks &&
                        AttackId::IsComboStrike(last) && last != AttackId::Strike4;
    return chains ? last + 1 : AttackId::Strike1;
}

/// The clip of a blow as this fighter plays it, and its pace.
std::optional<std::pair<Asset<AnimationClip>, float>> ClipOf(const CharController& fighter, int blow) {
    if (!fighter.myAnimator || !AttackId::IsComboStrike(blow)) return {};
    Animator& animator = *fighter.myAnimator;
    const Asset<AnimationClip> clip = animator.ClipIn(animator.SlotOf(StateOf(blow)));
    if (!clip) return {};
    const float speed = animator.GetFloat(SpeedOf(blow));
    return std::pair{clip, speed > 0 ? speed : 1};
}

}  // namespace

Vec2 Bot::ReachOfBlow(const CharController& enemy) {
    return ReachOf(enemy, BlowOf(enemy));
}

float Bot::DepthOfBlow(const CharController& enemy, bool charge) {
    const int blow =
        charge ? (enemy.IsTackleActive() ? AttackId::Tackle : AttackId::Superstrike) : BlowOf(enemy);
    const AttackCollision* entry =
        blow == AttackId::None ? nullptr : DataSet::FindAttack(enemy.CurrentWeapon, blow);
    if (!entry) return 0;
    // The box stands that high above his feet, upright, and the ground leans back from the screen: its
    // middle lies that much deeper in the lanes than he does.
    return LevelSettings::SPT()->InverseTransformDirection(Vec3(0, entry->position.y, 0)).z;
}

Vec2 Bot::ReachOfCharge(const CharController& enemy) {
    return ReachOf(enemy, enemy.IsTackleActive() ? AttackId::Tackle : AttackId::Superstrike);
}

bool Bot::WieldsGreatWeapon(const CharController& enemy) {
    if (FiresShots(enemy)) return false;
    const AttackCollision* chop = DataSet::FindAttack(enemy.CurrentWeapon, AttackId::Strike1);
    return chop && chop->IsUnblockable();
}

std::optional<float> Bot::SecondsToNextBlow(const CharController& enemy) {
    if (const std::optional<float> landsIn = SecondsToBlow(enemy); landsIn && *landsIn >= 0) return landsIn;
    const Ref<AIController> brain = enemy.GetComponent<AIController>();
    const int blow = NextBlowOf(enemy);
    const auto clip = ClipOf(enemy, blow);
    if (!brain || !clip) return {};
    const auto landing = std::ranges::find_if(clip->first->events, [](const AnimationEvent& event) {
        return event.message == Name("AttackEvent");
    });
    if (landing == clip->first->events.end()) return {};
    // He strikes again once his delay has run from his last blow's start, and winds it up as ever.
    const float ready = std::max(0.f, brain->DelayBetweenAttacks - enemy.timeSinceLastAttack);
    return ready + enemy.TimeToAttack + landing->time / clip->second;
}

float Bot::SecondsHeldByBlow() const {
    const Ref<CharController> hero = Hero();
    float held = 0;
    int blow = NextBlowOf(*hero);
    // A blow that is being dealt plays out first, and a press of the key now begins the next one after it.
    if (const int dealt = BlowOf(*hero); dealt != AttackId::None) {
        if (const auto clip = ClipOf(*hero, dealt)) {
            const float length = clip->first->length;
            held += std::max(0.f, length - hero->CurrentAnimationNormalizedTime * length) / clip->second;
        }
        blow = dealt == AttackId::Strike4 ? AttackId::Strike1 : dealt + 1;
    }
    if (const auto clip = ClipOf(*hero, blow))
        held += hero->TimeToAttack + clip->first->length / clip->second;
    return held;
}

bool Bot::IsGreatWeaponBehind(const CharController& enemy, float behind) const {
    const Ref<CharController> hero = Hero();
    for (const Ref<AIController>& brain : AIGameManager::activeAI) {
        const CharController& other = *brain->cc();
        if (&other == &enemy || brain->IsFriendly || !brain->IsRunning() || other.IsDead() ||
            !WieldsGreatWeapon(other))
            continue;
        const Vec2 way = OffsetOf(*hero, other);
        const Vec2 reach = ReachOf(other, NextBlowOf(other));
        // Running from the one blow it would come this far, into the other's reach.
        if (Sign(way.x) == behind && std::abs(way.x) < reach.x + CLEAR_OF_THE_BLOW + RUN_OUT &&
            std::abs(way.y) < reach.y + 0.1f)
            return true;
    }
    return false;
}

bool Bot::StandsOffGreatWeapon() {
    const Ref<CharController> hero = Hero();
    const bool mayDodge = MayDodge(*hero);
    float held = -1;
    for (const Ref<AIController>& brain : AIGameManager::activeAI) {
        const CharController& enemy = *brain->cc();
        if (brain->IsFriendly || !brain->IsRunning() || enemy.IsDead() || !WieldsGreatWeapon(enemy)) continue;
        const Vec2 way = OffsetOf(*hero, enemy);
        const Vec2 reach = ReachOf(enemy, NextBlowOf(enemy));
        const float clear = reach.x + CLEAR_OF_THE_BLOW;
        if (std::abs(way.x) > clear || std::abs(way.y) > reach.y + 0.1f) continue;
        // A wind-up that it has not noticed it does not count on; his rhythm it knows.
        const std::optional<float> landsIn = SecondsToNextBlow(enemy);
        if (!landsIn || (SecondsToBlow(enemy).value_or(-1) >= 0 && !Notices(enemy))) continue;
        if (held < 0) held = SecondsHeldByBlow();
        // Once free it still needs a moment to roll through his blow, or to run beyond his reach.
        const float escape =
            mayDodge ? DODGE_LEAD_SECONDS + ESCAPE_SPARE_SECONDS : (clear - std::abs(way.x)) / RUN_SPEED;
        if (held + escape <= *landsIn) continue;
        // It strikes no blow that would still hold it then, and waits for his blow beyond his reach, facing
        // him.
        if (hero->Facing() != Sign(way.x)) {
            pad.Tilt(Sign(way.x), 0);
        } else {
            LeaveReach(enemy, way);
        }
        return true;
    }
    return false;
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

namespace {

/// A shot is left to fly past in the next lane. What lands by its reach, as a mage's blast about him does,
/// lands there all the same.
bool FliesPast(const CharController& enemy) {
    return FiresShots(enemy) && (Bot::LoosesMissile(enemy) || !Bot::SecondsToBlow(enemy));
}

}  // namespace

bool Bot::FallsShortOf(const CharController& enemy, Vec2 way) {
    return !FliesPast(enemy) && std::abs(way.x) > ReachOfBlow(enemy).x + CLEAR_OF_THE_BLOW;
}

void Bot::EscapeBlow(const CharController& enemy, Vec2 way) {
    const Ref<CharController> hero = Hero();
    const float side = Sign(way.x);
    if (FliesPast(enemy)) {
        pad.Tilt(0, OutOfLane(way.y));
        return;
    }
    // Beyond his reach it lets the blow fall short, and steps in while he recovers.
    if (FallsShortOf(enemy, way)) return;
    // A dodge goes backwards and lets the blow pass through, so it is taken facing him, from on its feet,
    // just before the blow lands; until then it stands ready, and strikes no blow that would tie it up.
    // A hero who carries a load cannot dodge at all.
    if (MayDodge(*hero) && hero->Facing() == side && (hero->IsIdle() || hero->IsWalking()) &&
        hero->CanPerformAction() && IsOnScreen(Place().x - 2 * side)) {
        if (SecondsToBlow(enemy).value_or(0) <= DODGE_LEAD_SECONDS) pad.Tap(PadElement::X);
        return;
    }
    LeaveReach(enemy, way);
}

void Bot::LeaveReach(const CharController& enemy, Vec2 way) {
    // It runs out of his reach, or out of his lane when the screen's edge, a drop or another's great weapon
    // is at its back.
    const float side = Sign(way.x);
    if (IsOnScreen(Place().x - 2 * side) && !IsGapAhead(-side) && !IsGreatWeaponBehind(enemy, -side)) {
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
