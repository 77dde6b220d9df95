/*
 * Keeps the list of effects on a character, such as burning, poison or a stun, from start to end.
 * AddEffect refuses or renews, or else appends an entry and lets StartEffect set up its status,
 * slowdown and particles; RemoveEffect erases the entry and has UndoEffect reverse them.
 * UpdateEffects counts the clocks down and triggers the damage of burning and poison. AddEffect
 * keeps at most one entry of a kind, which is why the first match in the list is enough.
 */
#include "camera_fx/fx_lightning_effect.h"
#include "characters/char_controller.h"
#include "core/qarn_resources.h"
#include "core/rules/mode_rules.h"
#include "engine/animation/animator.h"

using enum CharacterEffect;

namespace {

constexpr float BURN_INTERVAL = 1;
constexpr float BURN_DAMAGE = 15;
constexpr float POISON_INTERVAL = 7;
constexpr float POISON_DAMAGE = 10;
constexpr float POISON_SLOWDOWN = 0.8f;
constexpr float COLLAPSE_FORCE = 3;

CharacterEffectImmunity ImmunityTo(CharacterEffect kind) {
    switch (kind) {
        case Burning: return CharacterEffectImmunity::Fire;
        case Poisoned: return CharacterEffectImmunity::Poison;
        case Electrocuted: return CharacterEffectImmunity::Electrocuted;
        case Blind: return CharacterEffectImmunity::Blind;
        default: return CharacterEffectImmunity::None;
    }
}

float TickDamage(CharacterEffect kind) {
    const ModeRules& rules = ModeRules::Current();
    return kind == Burning ? rules.BurningTick(BURN_DAMAGE) : rules.PoisonTick(POISON_DAMAGE);
}

auto Find(auto& effects, CharacterEffect kind) {
    return std::ranges::find(effects, kind, &CharacterEffectParams::effect);
}

}  // namespace

bool CharController::HasEffect(CharacterEffect kind) const {
    return Find(characterEffects, kind) != characterEffects.end();
}

void CharController::AddEffect(CharacterEffect kind, bool renew, float time, Ref<CharController> offender,
                               CharacterEffectFlag flag) {
    if (ImmuneToEffects || enraged || HasFlag(effectsImmunities, ImmunityTo(kind))) return;

    if (const auto running = Find(characterEffects, kind); running != characterEffects.end()) {
        // Only the time is renewed; the tick clock and the first offender stay. With 2 seconds
        // left, a new burn of 5 gives 5 with renew and stays at 2 without.
        if (renew || kind == WeaponAugmented) running->timeLeft = running->timeTotal = time;
        return;
    }
    characterEffects.push_back({.effect = kind, .timeLeft = time, .timeTotal = time, .flags = flag});
    StartEffect(characterEffects.back(), offender);
    ApplyEffectsVisuals();
}

void CharController::StartEffect(CharacterEffectParams& entry, Ref<CharController> offender) {
    const CharacterEffect kind = entry.effect;
    if (kind == Burning || kind == Poisoned) {
        entry.timeToNextTick = entry.tickInterval = kind == Burning ? BURN_INTERVAL : POISON_INTERVAL;
        entry.offender = offender;
    }
    if (kind == Stunned || kind == Electrocuted) {
        SetStatus(CharStatus::UnderEffect);
        // Somebody knocked into the air flies on.
        if (status == CharStatus::UnderEffect) {
            myAnimator->Play(kind == Stunned ? AnimationHash_Stunned : AnimationHash_Electrocuted, 0);
        }
        DisableControlEvent();
    }

    if (kind == Poisoned) {
        VelocityAddMultiplier = POISON_SLOWDOWN;
    } else if (kind == Burning) {
        const auto spine = Object().FindDescendant("mixamorig:Spine");
        const auto fire =
            World::Instantiate(QarnResources::GetParticleSystem(LibParticlesystem::FireParticleSystem),
                               spine ? spine : &Object());
        fire->SetLocalPosition({});
        fire->SetLocalEulerAngles({-90, 0, 0});
        spawnedEffects[kind] = fire;
    } else if (kind == Electrocuted) {
        const auto sparks =
            World::Instantiate(QarnResources::GetFX(LibFX::CharacterLightningStatusFX), &Object());
        sparks->SetLocalPosition({});
        sparks->SetLocalRotation({});
        spawnedEffects[kind] = sparks;
        const auto lightning = sparks->GetComponent<FXLightningEffect>();
        lightning->useAvatar = true;
        lightning->avatarTransform = &Object();
    }
}

void CharController::UndoEffect(CharacterEffect kind) {
    if (kind == Stunned || kind == Electrocuted) {
        DiscardStatuses();
        if (status == CharStatus::UnderEffect) SetStatus(CharStatus::None);
        bCanControl = true;
    }
    // StopCharFX picks a look from the effects that are left, so the entry must be gone by now;
    // RemoveEffect erases it before calling this.
    if (IsOneOf(kind, {Burning, Poisoned, Possessed, Bluelit})) StopCharFX();
    if (kind == Poisoned) VelocityAddMultiplier = 1;

    const auto recorded = spawnedEffects.extract(kind);
    if (!recorded || !recorded.mapped()) return;
    if (const auto lightning = recorded.mapped()->GetComponent<FXLightningEffect>()) {
        lightning->Stop();
    } else {
        World::Destroy(recorded.mapped());
    }
}

void CharController::RemoveEffect(CharacterEffect kind) {
    const auto running = Find(characterEffects, kind);
    if (running == characterEffects.end()) return;
    characterEffects.erase(running);
    UndoEffect(kind);
}

void CharController::RemoveAllEffects(std::initializer_list<CharacterEffect> keep) {
    // Walks a copy, because RemoveEffect erases from the real list.
    for (const CharacterEffectParams& entry : std::vector(characterEffects)) {
        if (!IsOneOf(entry.effect, keep)) RemoveEffect(entry.effect);
    }
}

void CharController::CutShort(CharacterEffect kind) {
    const auto running = Find(characterEffects, kind);
    // The entry is only marked as expired: DoDmg may call this from a tick, while UpdateEffects is
    // still walking the list.
    if (running != characterEffects.end() && running->flags != CharacterEffectFlag::Everlasting)
        running->timeLeft = -1;
}

void CharController::UpdateEffects() {
    // A possessing player ignores hits, which stops every other clock.
    if (const auto possession = Find(characterEffects, Possessing); possession != characterEffects.end()) {
        possession->timeLeft -= Clock::STEP;
    }
    if (IsOutOfReach() || IgnoresHits() || enraged || IsDead()) return;

    for (size_t i = 0; i < characterEffects.size();) {
        CharacterEffectParams& entry = characterEffects[i];
        const CharacterEffect kind = entry.effect;
        // Possessing has had its step above and would otherwise run down twice as fast.
        if (kind != Possessing) entry.timeLeft -= Clock::STEP;
        entry.timeToNextTick -= Clock::STEP;
        if (entry.tickInterval > 0 && entry.timeToNextTick < 0 && !IsDead()) {
            // Adding the interval keeps the overshoot: with 1 second, -0.01 becomes 0.99, so the
            // ticks don't drift.
            entry.timeToNextTick += entry.tickInterval;
            TickEffect(kind, entry.offender);
        }

        // Whoever heard of the damage may have changed the list.
        if (i >= characterEffects.size() || characterEffects[i].effect != kind) continue;
        // Indexes the list again, because entry may dangle after TickEffect. A removal moves the
        // next effect into slot i, so i stays.
        if (characterEffects[i].timeLeft <= 0 || IsDead()) {
            RemoveEffect(kind);
        } else {
            ++i;
        }
    }
}

void CharController::TickEffect(CharacterEffect kind, Ref<CharController> offender) {
    // A player's weapon changes the damage done to non-players only; otherwise it stays at 100
    // percent.
    float percent = 100;
    if (offender && offender->IsPlayer && !IsPlayer) {
        offender->ForceSetLastTarget(this);
        offender->CalcDmgPerc(GetCurrentHealthType(), percent);
    }
    const int damage = CeilToInt(TickDamage(kind) * percent / 100);
    // Read before DoDmg, which changes it. A tick stops at the edge of the life unit: without
    // shields, with units of 20, life 50 and 15 damage, only 10 is dealt, the unit is used up and
    // the character collapses; at life 60 the full 15 is dealt and nobody falls.
    const int rest = RestOfLifeUnit();
    DoDmg(std::min(damage, rest));
    if (IsDead() && offender) offender->CreditKill(*this);

    // Knockdown immunity ends with death, so even such a character falls when the tick kills it.
    if (damage < rest || ImmuneToHurtfallStatus || (KnockdownImmunity && !IsDead())) return;
    DiscardStatuses();
    Object().Broadcast("ParentCharacterIsHurt", {}, Delivery::Optional);
    Launch(COLLAPSE_FORCE, -Facing(), true);
}

void CharController::Enrage() {
    // Cleared first, since UpdateEffects stands still during rage and old effects would stay.
    RemoveAllEffects();
    enraged = true;
    ApplyCharFX(CharFX::Enraged);
}

void CharController::DisableRage() {
    // The flag goes first, or ApplyEffectsVisuals, reached through StopCharFX, could put the rage
    // look back on.
    enraged = false;
    StopCharFX();
}
