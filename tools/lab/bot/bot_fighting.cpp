#include "ai/advanced_ai.h"
#include "ai/ai_controller.h"
#include "ai/ai_game_manager.h"
#include "characters/special_character_mage.h"
#include "combat_data/projectile_script.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/save/persistence.h"
#include "engine/physics/physics.h"
#include "lab/bot/bot.h"
#include "modes/challenges/cgm_challenges.h"
#include "players/player_spawnpoint.h"

namespace {

constexpr float NEAREST_STRIKE = 0.5f;
constexpr float FARTHEST_STRIKE = 1.65f;
constexpr float SHARE_OF_BLOWS_NOTICED = 0.75f;
constexpr float ELBOW_ROOM = 3;
// How near a raised guard answers a blow with a riposte.
constexpr float RIPOSTE_REACH = 2.5f;
// How soon after a block a blow becomes the riposte.
constexpr float ANSWER_SECONDS = 0.4f;
// How long it waits for a wary enemy's blow before it strikes first, and for how long it does.
constexpr int BLOW_AWAITED_FRAMES = 150;
constexpr int OWN_BLOW_FRAMES = 20;
constexpr float POTION_BELOW = 0.45f;
/// Below this share of his life a mage keeps his mana for his healing spell, which mends no more than the
/// bar he is on, so he casts it once most of that bar is gone.
constexpr float HEAL_SPELL_BELOW = 0.6f;
constexpr float BAR_SHARE_TO_MEND = 0.5f;
/// The wheel is held open a few frames before the stick picks the spell, and a few after.
constexpr int WHEEL_FRAMES = 12;
constexpr int SPELL_PICKED_AFTER = 3;
/// A spell that did not come, as when the hero could not begin it, is tried again only after a while.
constexpr int CAST_AGAIN_AFTER_FRAMES = 4 * 60;
/// Where a mage stands to send his bolt: beyond a blow's reach and within the bolt's.
constexpr float NEAREST_BOLT = 3;
constexpr float FARTHEST_BOLT = 6;
// How far from the middle of the screen an enemy is noticed, can be struck, and is waited for.
constexpr float NOTICED_FROM_CAMERA = 12.5f;
constexpr float REACHED_FROM_CAMERA = 10.5f;
constexpr float AWAITED_FROM_CAMERA = 5;
/// How long it waits in each place for an enemy beyond the screen's edge to come in.
constexpr int AWAITED_FRAMES = 6 * 60;
constexpr float CAMERA_STILL = 0.5f;
/// How long it waits for a raised guard to drop before it goes round the one who holds it, and in which
/// lane beside him it passes.
constexpr int GUARD_PATIENCE = 45 * 60;
constexpr float PASSING_LANE = 1.3f;

bool IsEnemy(const AIController& brain, const CharController& hero) {
    const Ref<CharController> fighter = brain.cc();
    if (brain.IsFriendly || brain.PlayerCompanion || !brain.IsRunning() || fighter->IsDead()) return false;
    return !fighter->CantBeAttacked && hero.MayAttack(*fighter);
}

/// The other player, where a stray blow hurts him: on normal it still does two fifths of the blow's plain
/// damage, and a pair who share one enemy's front trade many of them; where every blow taken counts ten
/// times, the easy difficulty spares nobody either.
Ref<CharController> PartnerToSpare(const CharController& hero) {
    const bool hurts = Persistence::GetDifficulty() != Difficulty::Easy ||
                       LevelSettings::IsChallenge(CGMChallenges::Untouchable);
    return hurts ? PlayerSpawnpoint::GetPlayerCC(1 - hero.GetPlayerID()) : nullptr;
}

bool IsPartnersEnemy(const CharController& hero, const CharController& enemy) {
    const Ref<CharController> partner = PartnerToSpare(hero);
    return partner &&
           Length(Bot::OffsetOf(*partner, enemy)) < std::min(Length(Bot::OffsetOf(hero, enemy)), ELBOW_ROOM);
}

/// The lower, the more pressing: the near before the far, and those on their feet before those who lie.
float Priority(const CharController& hero, const CharController& enemy) {
    const Vec2 distance = glm::abs(Bot::OffsetOf(hero, enemy));
    return distance.x + 1.5f * distance.y + (enemy.IsOutOfReach() ? 3 : 0) +
           (enemy.IsInvulnerable() ? 6 : 0) + (IsPartnersEnemy(hero, enemy) ? 20 : 0);
}

bool Ripostes(const CharController& enemy) {
    const Ref<AdvancedAI> reflexes = enemy.GetComponent<AdvancedAI>();
    return reflexes && reflexes->RiposteEnabled;
}

/// Where every blow taken counts ten times, the shield of the protection spell, which takes any one blow
/// whole, is worth more than whatever else the mana would do.
bool KeepsManaForShield(const CharController& hero) {
    return hero.CharacterClass == CharClass::Mage && hero.PerkAllowed(Perks::Mag_ProtectionSpell, true) &&
           LevelSettings::IsChallenge(CGMChallenges::Untouchable);
}

bool Shoots(const CharController& hero) {
    return hero.CharacterClass != CharClass::Warrior;
}

}  // namespace

PadElement Bot::StrikeButton() const {
    return Hero()->Wields(WeaponSkin::Book) ? PadElement::B : PadElement::A;
}

PadElement Bot::BlockButton() const {
    return Hero()->Wields(WeaponSkin::Book) ? PadElement::A : PadElement::B;
}

bool Bot::Fight() {
    const Ref<CharController> hero = Hero();
    Ref<CharController> chosen;
    for (const Ref<AIController>& brain : AIGameManager::activeAI) {
        if (!IsEnemy(*brain, *hero) ||
            std::abs(brain->Object().Position().x - CameraX()) > NOTICED_FROM_CAMERA)
            continue;
        const auto weight = [&](const CharController& enemy) {
            return Priority(*hero, enemy) + ShareWeight(enemy);
        };
        if (!chosen || weight(*brain->cc()) < weight(*chosen)) chosen = brain->cc();
    }
    if (chosen) FightWith(*chosen);
    return bool(chosen);
}

void Bot::FightWith(const CharController& enemy) {
    const Ref<CharController> hero = Hero();
    if (hero->GetStatus() == CharStatus::Down) return pad.Tap(PadElement::Y);
    if (CallStorm() || LeaveLaneOfShot() || Defend() || Evade() || KeepCasting() || CastHeal() ||
        CastProtection() || Heal() || LeavesLastBlow(enemy) || GiveWay(enemy) || Finish(enemy) ||
        Superstrike(enemy))
        return;

    const float aside = enemy.Object().Position().x - CameraX();
    const bool beyondEdge = std::abs(aside) > REACHED_FROM_CAMERA;
    // Only a camera that stands still keeps him out there.
    if (!beyondEdge || awaited.Get() != &enemy || std::abs(CameraX() - awaitedFromCameraX) > CAMERA_STILL)
        awaitedFrames = 0;
    if (awaitedFrames == 0) awaitedFromCameraX = CameraX();
    awaited = beyondEdge ? &enemy : nullptr;
    const bool facesGuard = hero->CharacterClass != CharClass::Archer && enemy.IsBlocking() &&
                            enemy.Faces(hero->Object().Position().x - enemy.Object().Position().x);
    if (!facesGuard || guarded.Get() != &enemy) guardedFrames = 0;
    guarded = facesGuard ? &enemy : nullptr;

    if (GoesRoundToEdgeSide(enemy)) return;
    if (beyondEdge) {
        // Pressed against the edge it could not reach him, and would leave him no room to come in; so it
        // waits a little way in. A shooter who keeps his distance would still stay out there, so it then
        // falls back across the screen to give him his range, and at last tries the edge itself.
        const int turn = ++awaitedFrames / AWAITED_FRAMES % 3;
        if (turn < 2) {
            WalkTo({CameraX() + Sign(aside) * (turn == 0 ? AWAITED_FROM_CAMERA : -AWAITED_FROM_CAMERA),
                    Place().y});
        } else if (Approach(PlaceOf(enemy.Object()), NEAREST_STRIKE, FARTHEST_STRIKE)) {
            pad.Tap(StrikeButton());
        }
    } else if (facesGuard) {
        // Some guards stay up for as long as they are faced, so after a while one hero goes round behind:
        // alone it is this one, in a pair the second, while the first keeps him turned its way. Once behind
        // him it strikes, and if he turns it meets the guard again.
        const bool goesRound =
            ++guardedFrames > GUARD_PATIENCE && (player == 1 || !PlayerSpawnpoint::GetPlayerCC(1));
        const Vec2 at = PlaceOf(enemy.Object());
        if (goesRound) {
            WalkTo({at.x - enemy.Facing(), at.y + (at.y > 0 ? -PASSING_LANE : PASSING_LANE)});
        } else {
            MeetGuard(enemy);
        }
    } else if (enemy.IsInvulnerable() || enemy.IsOutOfReach()) {
        Approach(PlaceOf(enemy.Object()), NEAREST_STRIKE, FARTHEST_STRIKE + 1);
    } else if (KeepsRange(enemy)) {
        // In his lane and facing him, the superstrike key sends the bolt.
        Approach(PlaceOf(enemy.Object()), NEAREST_BOLT, FARTHEST_BOLT);
    } else if (Approach(PlaceOf(enemy.Object()), NEAREST_STRIKE, FARTHEST_STRIKE) && !AwaitsHisBlow(enemy)) {
        // A book that is out of mana can still be swung with the other key, and so it is against a shield or
        // armour, which the reading pierces no better than a swing: the mana is kept for the bolt, which goes
        // through them at its full strength.
        pad.Tap(Swings(enemy) ? BlockButton() : StrikeButton());
    }
}

bool Bot::OutwaitGuard(const CharController& enemy) {
    constexpr int PATIENCE = 8 * 60;
    constexpr int PRESSING = 2 * 60;
    constexpr int FORGOTTEN_AFTER = 30;
    // Another enemy, or a guard that has been down a while, starts the wait afresh.
    if (guard.enemy != &enemy || Clock::FrameCount() - guard.lastSeenFrame > FORGOTTEN_AFTER)
        guard = {enemy.GetComponent<CharController>(), Clock::FrameCount(), 0};
    guard.lastSeenFrame = Clock::FrameCount();
    const int waited = Clock::FrameCount() - guard.sinceFrame;
    if (waited > PATIENCE + PRESSING) guard.sinceFrame = Clock::FrameCount();
    return waited <= PATIENCE;
}

/// A raised guard turns every blow from the front but the last, heavy one of a combo. An archer shoots on, as
/// some guards (the arch-mage's phantoms) never drop while it stands off.
void Bot::MeetGuard(const CharController& enemy) {
    const Ref<CharController> hero = Hero();
    if (hero->CharacterClass == CharClass::Mage) {
        // A mage keeps out of reach of the guard and of its answer, within the range of his bolt.
        Approach(PlaceOf(enemy.Object()), RIPOSTE_REACH + 0.5f, RIPOSTE_REACH + 3);
    } else if (Ripostes(enemy) && OutwaitGuard(enemy)) {
        // A turned blow would be answered: it waits beyond the answer for the guard to drop. A guard that
        // stays up for long is pressed for a while all the same, answer or not.
        Approach(PlaceOf(enemy.Object()), RIPOSTE_REACH + 0.5f, RIPOSTE_REACH + 1.5f);
    } else if (Approach(PlaceOf(enemy.Object()), NEAREST_STRIKE, FARTHEST_STRIKE)) {
        // He only turns the blows: the combo goes on, and its heavy end breaks through.
        pad.Tap(StrikeButton());
    }
}

/// One who answers a turned blow is not struck first from the front while he could raise his guard: it
/// stands in his reach, blocks his blow and answers it with its own riposte. He may wait as well, so now and
/// then it strikes first all the same.
bool Bot::AwaitsHisBlow(const CharController& enemy) {
    const Ref<CharController> hero = Hero();
    const bool wary = Ripostes(enemy) && enemy.IsCanControl() && !enemy.IsAttacking() &&
                      enemy.Faces(hero->Object().Position().x - enemy.Object().Position().x) &&
                      hero->timeSinceBlock > ANSWER_SECONDS;
    framesAwaited = wary ? framesAwaited + 1 : 0;
    return wary && framesAwaited % BLOW_AWAITED_FRAMES < BLOW_AWAITED_FRAMES - OWN_BLOW_FRAMES;
}

bool Bot::Heal() {
    // A mission without healing makes every draught a poison.
    if (LevelSettings::IsChallenge(CGMChallenges::NoHeal)) return false;
    const Ref<CharController> hero = Hero();
    const bool hasPotion = hero->ItemUsedTimes == 0 && hero->GetPersData()->GetCurrentHealingDesc();
    if (!hasPotion ||
        static_cast<float>(hero->CurrentLife) > POTION_BELOW * static_cast<float>(hero->MaxLife))
        return false;
    pad.Tap(PadElement::LeftShoulder);
    return true;
}

bool Bot::Swings(const CharController& enemy) const {
    const Ref<CharController> hero = Hero();
    if (!hero->Wields(WeaponSkin::Book)) return false;
    return hero->CurrentStamina < 1 || KeepsManaForShield(*hero) ||
           (enemy.GetCurrentHealthType() != HealthType::Life &&
            hero->PerkAllowed(Perks::Mag_BoltSpell, true));
}

bool Bot::KeepsRange(const CharController& enemy) const {
    const Ref<CharController> hero = Hero();
    // Where each bolt costs life, he does not go out of his way to send one.
    if (hero->CharacterClass != CharClass::Mage || !hero->SuperstrikeStaminaCondition(false) ||
        LevelSettings::IsChallenge(CGMChallenges::NoSignatures) || KeepsManaForShield(*hero))
        return false;
    // Pressed against the screen's edge, or with another enemy at his back, he has no room to step back:
    // he fights where he stands.
    const float side = Sign(Bot::OffsetOf(*hero, enemy).x);
    if (!IsOnScreen(Place().x - side * NEAREST_BOLT)) return false;
    for (const Ref<AIController>& brain : AIGameManager::activeAI) {
        if (brain->cc() == &enemy || !IsEnemy(*brain, *hero)) continue;
        const Vec2 way = Bot::OffsetOf(*hero, *brain->cc());
        if (Sign(way.x) != side && std::abs(way.x) < NEAREST_BOLT && std::abs(way.y) < 1) return false;
    }
    const bool savesForHeal =
        hero->PerkAllowed(Perks::Mag_HealSpell, true) &&
        static_cast<float>(hero->CurrentLife) < HEAL_SPELL_BELOW * static_cast<float>(hero->MaxLife);
    return !savesForHeal;
}

bool Bot::CastHeal() {
    const Ref<CharController> hero = Hero();
    // Where healing hurts, the spell does as well.
    if (LevelSettings::IsChallenge(CGMChallenges::NoHeal) || !MayCast(MageSpell::Heal)) return false;
    const int missing = hero->LifeUnit() - hero->RestOfLifeUnit();
    if (static_cast<float>(hero->CurrentLife) >= HEAL_SPELL_BELOW * static_cast<float>(hero->MaxLife) ||
        static_cast<float>(missing) < BAR_SHARE_TO_MEND * static_cast<float>(hero->LifeUnit()))
        return false;
    return BeginCast({0, -1});
}

bool Bot::CastProtection() {
    // No blow passes through the shield into his life, however hard it lands, so one is worth raising
    // again as soon as it is gone.
    const Ref<CharController> hero = Hero();
    if (hero->TempShields > 0 || !MayCast(MageSpell::Protection)) return false;
    // Where a spell costs a tenth of a bar, it is still worth it, unless that tenth is the last of his life.
    if (LevelSettings::IsChallenge(CGMChallenges::NoSignatures) && 5 * hero->CurrentLife < hero->LifeUnit())
        return false;
    return BeginCast({1, 0});
}

bool Bot::KeepCasting() {
    if (castingFrames == 0) return false;
    pad.Hold(PadElement::LeftTrigger);
    if (--castingFrames < WHEEL_FRAMES - SPELL_PICKED_AFTER) pad.Tilt(castingWay.x, castingWay.y);
    return true;
}

bool Bot::MayCast(int spell) const {
    const Ref<CharController> hero = Hero();
    return hero->CharacterClass == CharClass::Mage && hero->IsCanControl() && hero->IsGrounded() &&
           Clock::FrameCount() >= castAgainFrame && hero->IsUtilityActive(spell) == UtilityRejectReason::None;
}

bool Bot::BeginCast(Vec2 wheelWay) {
    castingFrames = WHEEL_FRAMES;
    castingWay = wheelWay;
    castAgainFrame = Clock::FrameCount() + CAST_AGAIN_AFTER_FRAMES;
    pad.Hold(PadElement::LeftTrigger);
    return true;
}

bool Bot::Notices(const CharController& attacker) {
    std::erase_if(blows, [](const Blow& blow) { return blow.lastSeenFrame < Clock::FrameCount() - 10; });
    auto blow = std::ranges::find_if(blows, [&](const Blow& known) { return known.attacker == &attacker; });
    if (blow == blows.end()) {
        blow = blows.insert(
            blow, {attacker.GetComponent<CharController>(), 0, random.Value() < SHARE_OF_BLOWS_NOTICED});
    }
    blow->lastSeenFrame = Clock::FrameCount();
    return blow->noticed;
}

/// Blocks a strike that is about to land, and steps or dodges out of what cannot be blocked.
bool Bot::Defend() {
    const Ref<CharController> hero = Hero();
    const bool careful = IsCareful();
    if (careful && (JumpOverMagic() || LeaveLineOfFire())) return true;
    for (const Ref<AIController>& brain : AIGameManager::activeAI) {
        if (!IsEnemy(*brain, *hero)) continue;
        const CharController& enemy = *brain->cc();
        const Vec2 way = Bot::OffsetOf(*hero, enemy);
        const bool heavy = enemy.IsTackleActive() || enemy.InState({CharStates::AnimationHash_Superstrike});
        // What no guard stops it gets away from as soon as the wind-up shows, and keeps away from until
        // the blow has fallen: a long blade reaches further than his steps, and a giant's blow wider than
        // his lane. Outside the missions it does so with shooters alone, whose every blow goes through its
        // guard: it runs from the blast about a mage, and steps out of the lane of a shot.
        const bool unguarded = (careful || IsShooter(enemy)) && CannotBlock(enemy);
        // A guard that stops shots is up only for a moment, which a long draw makes hard to meet: the
        // shot's lane is left all the same.
        if (const std::optional<bool> steps = careful ? MeetShot(enemy, way) : std::nullopt) {
            if (*steps) return true;
            continue;
        }
        const std::optional<float> landsIn = unguarded ? SecondsToBlow(enemy) : std::nullopt;
        const Vec2 reachOfBlow = landsIn ? ReachOfBlow(enemy) : Vec2(0);
        if (std::abs(way.y) > std::max(0.9f, reachOfBlow.y + 0.1f) ||
            (enemy.Facing() == Sign(way.x) && !StrikesAllRound(enemy)))
            continue;

        const bool striking = enemy.IsComboStriking() ||
                              (enemy.IsAttackPrepare() && (unguarded || enemy.attackPrepareTime < 0.1f));
        // A heavy blow that has fallen leaves him open while he recovers.
        if (!heavy && landsIn && *landsIn < 0) continue;
        float reach = heavy ? 4.5f : std::min(brain->AttackRange, 2.5f) + 1;
        if (landsIn) reach = std::max(reach, reachOfBlow.x + 1);
        if (!(heavy || striking) || std::abs(way.x) > reach || !Notices(enemy)) continue;

        if (heavy) {
            MeetCharge(enemy, way);
        } else if (unguarded) {
            EscapeBlow(enemy, way);
        } else if (hero->Facing() != Sign(way.x)) {
            pad.Tilt(Sign(way.x), 0);
        } else {
            pad.Tap(BlockButton());
        }
        return true;
    }
    return careful && KeepClearOfBombs();
}

/// Steps out of the lane of a missile.
bool Bot::Evade() {
    const Ref<CharController> hero = Hero();
    for (const CastHit& hit :
         Physics::OverlapSphere(hero->Object().Position(), 5, Layers::Mask({"Projectile"}))) {
        const Ref<ProjectileScript> missile = hit.collider->GetComponent<ProjectileScript>();
        const Ref<CharController> shooter =
            missile && missile->owner ? missile->owner->GetComponent<CharController>() : nullptr;
        if (!shooter || shooter->IsCharPlayer() || missile->Object().IsInside(shooter->Object())) continue;
        const Vec2 way = Bot::OffsetOf(*hero, *missile);
        if (std::abs(way.y) > 0.9f || missile->speedX * way.x >= 0 || !Notices(*shooter)) continue;
        pad.Tilt(0, OutOfLane(way.y));
        return true;
    }
    return false;
}

/// Leaves an enemy to the partner who is nearer to him, and keeps out of their lane.
bool Bot::GiveWay(const CharController& enemy) {
    if (!IsPartnersEnemy(*Hero(), enemy) || TakesLastBlow(enemy)) return false;
    const Vec2 way = Bot::OffsetOf(*Hero(), enemy);
    if (Length(way) < ELBOW_ROOM) pad.Tilt(-Sign(way.x), -Sign(way.y));
    return true;
}

bool Bot::Finish(const CharController& enemy) {
    constexpr float SECONDS_NEEDED = 0.5f;
    if (enemy.GetStatus() != CharStatus::Down || enemy.GetStatusTimer() > enemy.TimeDown - SECONDS_NEEDED)
        return false;
    if (Approach(PlaceOf(enemy.Object()), 0.2f, 1.2f)) pad.Tap(PadElement::RightShoulder);
    return true;
}

bool Bot::Superstrike(const CharController& enemy) {
    const Ref<CharController> hero = Hero();
    const Vec2 way = Bot::OffsetOf(*hero, enemy);
    const bool inRange =
        Shoots(*hero) ? std::abs(way.x) > 2 && std::abs(way.x) < 7 : std::abs(way.x) < FARTHEST_STRIKE;
    if (!inRange || std::abs(way.y) > 0.3f || hero->Facing() != Sign(way.x)) return false;
    if (const Ref<CharController> partner = PartnerToSpare(*hero)) {
        const Vec2 toPartner = Bot::OffsetOf(*hero, *partner);
        if (std::abs(toPartner.y) < 1.2f && Sign(toPartner.x) == hero->Facing()) return false;
    }
    if (!enemy.IsAttackable() || enemy.IsInvulnerable() || !hero->SuperstrikeStaminaCondition(false) ||
        OffersUse() || KeepsManaForShield(*hero))
        return false;
    // Where each one costs a tenth of a bar, it is worth it only while there is life to spare.
    if (LevelSettings::IsChallenge(CGMChallenges::NoSignatures) && 2 * hero->CurrentLife < hero->MaxLife)
        return false;
    pad.Tap(PadElement::RightStickButton);
    return true;
}
