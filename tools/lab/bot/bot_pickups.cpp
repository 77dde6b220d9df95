#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "lab/bot/bot.h"
#include "modes/challenges/cgm_challenges.h"

namespace {

/// A drop's trigger and the hero's body together: nearer than this, in depth and along the ground, he takes
/// it up.
constexpr float TAKES_IT_UP = 1.2f;
/// How far ahead it looks for a drop in its way.
constexpr float LOOKS_AHEAD = 2.5f;
constexpr int FRAMES_BETWEEN_LOOKS = 10;

}  // namespace

bool Bot::Heals(const ActiveObject& object) {
    return object.EventOnEntered == "OnHealthPickup" || object.EventOnActivate == "Heal1Event";
}

Vec2 Bot::AroundHealing(Vec2 direction) {
    if (direction == Vec2(0) || !LevelSettings::IsChallenge(CGMChallenges::NoHeal)) return direction;
    if (Clock::FrameCount() - dropsFoundAt >= FRAMES_BETWEEN_LOOKS) {
        drops.clear();
        for (const Ref<ActiveObject>& object : World::FindComponents<ActiveObject>())
            if (!object->EventOnEntered.empty() && Heals(*object)) drops.push_back(object);
        dropsFoundAt = Clock::FrameCount();
    }
    // Along the ground or in depth, as when it steps aside round something in its way.
    const Vec2 along = Normalized(direction);
    const Vec2 across{-along.y, along.x};
    for (const Ref<ActiveObject>& drop : drops) {
        if (!drop || !drop->currentlyActive || !drop->Object().ActiveInHierarchy()) continue;
        const Vec2 way = PlaceOf(drop->Object()) - Place();
        const float ahead = glm::dot(way, along);
        const float aside = glm::dot(way, across);
        if (ahead < -TAKES_IT_UP / 2 || ahead > LOOKS_AHEAD || std::abs(aside) >= TAKES_IT_UP) continue;
        // Round it on the side it lies further from, unless the ground ends there; and on that side until
        // it is past, or it would waver as its way turns.
        if (drop != roundedDrop) {
            float side = aside > 0 ? -1.f : 1.f;
            if (!HasRoomAt(across * (side * (TAKES_IT_UP - std::abs(aside))))) side = -side;
            roundedDrop = drop;
            roundingStep = across * side;
        }
        // Right by it, it only steps aside; further off, it goes on at a slant.
        return ahead < TAKES_IT_UP ? roundingStep : direction + roundingStep;
    }
    return direction;
}
