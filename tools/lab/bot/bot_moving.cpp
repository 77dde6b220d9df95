#include "characters/fighter_layers.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/objects/active_object.h"
#include "engine/physics/physics.h"
#include "lab/bot/bot.h"
#include "players/player_controller.h"
#include "players/player_spawnpoint.h"

namespace {

constexpr float LANE = 0.2f;
constexpr float RUNNING_DISTANCE = 4;
constexpr int FRAMES_UNTIL_DETOUR = 20;
/// How much of a blow's reach it gives up to get out of a place where the key would use something.
constexpr float CLEAR_OF_USE = 0.3f;
/// A little longer than a hero who is held up waits before he tries his way round what holds him.
constexpr int PRESSING_ON_FRAMES = FRAMES_UNTIL_DETOUR + 5;

float Toward(float way, float tolerance) {
    return std::abs(way) > tolerance ? Sign(way) : 0;
}

/// The middle of an object's collider, which may lie apart from its origin.
Vec2 MiddleOf(const GameObject& object) {
    const Ref<Collider> collider = object.GetComponentInChildren<Collider>();
    if (!collider) return Bot::PlaceOf(object);
    const Vec3 middle = LevelSettings::SPT()->InverseTransformPoint(collider->WorldBounds().Center());
    return {middle.x, middle.z};
}

}  // namespace

Bot::Bot(int player, int seed)
    : player(player),
      pad(fmt::format("bot {}", player + 1)),
      choices((uint64_t{1} << 32) + static_cast<uint64_t>(seed) * 2 + player),
      random(seed * 2 + player) {}

Ref<CharController> Bot::Hero() const {
    return PlayerSpawnpoint::GetPlayerCC(player);
}

Vec2 Bot::PlaceOf(const GameObject& object) {
    const Vec3 place = LevelPositionOf(object);
    return {place.x, place.z};
}

Vec2 Bot::OffsetOf(const Component& from, const Component& to) {
    return PlaceOf(to.Object()) - PlaceOf(from.Object());
}

bool Bot::IsOnScreen(float x) {
    return std::abs(x - CameraX()) < 9.5f;
}

bool Bot::IsGapAhead(float direction) const {
    const Ref<GameObject> level = LevelSettings::SPT();
    const Vec3 ahead = Hero()->Object().Position() + level->Right() * (0.5f * direction);
    return Physics::Raycast(ahead, -level->Up(), 5, FighterLayers::Solid(false)).empty();
}

void Bot::Steer(Vec2 direction, bool run) {
    const Ref<CharController> hero = Hero();
    const bool continuing = std::exchange(lastSteeredFrame, Clock::FrameCount()) == Clock::FrameCount() - 1;
    const bool moved = Length(Place() - std::exchange(lastPlace, Place())) > 0.01f;
    const bool atScreenEdge = !IsOnScreen(Place().x + 0.5f * direction.x);
    framesBlocked = continuing && !moved && hero->IsCanControl() && !atScreenEdge ? framesBlocked + 1 : 0;

    if (framesBlocked > FRAMES_UNTIL_DETOUR) {
        // Something is in the way. It tries a jump, a blow or a few steps aside, whichever chance picks.
        framesBlocked = 0;
        detour = direction.x != 0 ? Vec2(0, Sign(random.Range(-1.f, 1.f)))
                                  : Vec2(Sign(random.Range(-1.f, 1.f)), 0);
        const int remedy = random.Range(0, 4);
        detourFrames = remedy < 2 ? random.Range(10, 45) : 0;
        if (remedy == 2) pad.Tap(PadElement::Y);
        if (remedy == 3) return pad.Tap(StrikeButton());
    }
    if (detourFrames > 0) {
        --detourFrames;
        direction = detour;
    }
    direction = AroundHealing(direction);
    if (direction.x != 0 && hero->IsGrounded() && IsGapAhead(direction.x)) pad.Tap(PadElement::Y);
    if (run) pad.Hold(PadElement::RightTrigger);
    pad.Tilt(direction.x, direction.y);
}

void Bot::Advance(float direction) {
    Steer({direction, 0}, true);
}

bool Bot::WalkTo(Vec2 goal, float tolerance) {
    const Vec2 way = goal - Place();
    const Vec2 direction{Toward(way.x, tolerance), Toward(way.y, tolerance)};
    if (direction == Vec2(0)) return true;
    Steer(direction, std::abs(way.x) > RUNNING_DISTANCE);
    return false;
}

bool Bot::OffersUse() const {
    return bool(Hero()->GetComponent<PlayerController>()->OnActivate);
}

bool Bot::Approach(Vec2 point, float nearest, float farthest) {
    const Vec2 way = point - Place();
    const float side = Sign(way.x);
    // Standing where something offers itself to be used, as at a door, the strike key would use it rather
    // than strike, so it closes in on the point until it stands clear, and leans on meanwhile: a hero who
    // walks strikes.
    const bool keyTaken = OffersUse();
    if (keyTaken) farthest = std::min(farthest, nearest + CLEAR_OF_USE);
    Vec2 direction{0, Toward(way.y, LANE)};
    if (std::abs(way.x) > farthest) direction.x = side;
    // Turning round costs a step, so it backs off further than it must.
    const float room = Hero()->Facing() == side ? nearest : (nearest + farthest) / 2;
    if (std::abs(way.x) < room) {
        // With the screen's edge at its back it has no room to step back, and presses on. It keeps to that
        // for a while, or at the very edge of that room it would step back and forth for ever.
        if (!IsOnScreen(Place().x - side)) pressesOnUntilFrame = Clock::FrameCount() + PRESSING_ON_FRAMES;
        direction.x = Clock::FrameCount() < pressesOnUntilFrame ? side : -side;
    }
    if (direction == Vec2(0) && Hero()->Facing() != side) direction.x = side;
    if (direction == Vec2(0)) {
        if (keyTaken) pad.Tilt(side, 0);
        return true;
    }
    Steer(direction, std::abs(way.x) > farthest + RUNNING_DISTANCE / 2);
    return false;
}

bool Bot::Use(const ActiveObject& object) {
    const Ref<CharController> hero = Hero();
    const Ref<Collider> zone = object.GetComponent<Collider>();
    const bool inside = std::ranges::any_of(Physics::OverlapSphere(hero->Object().Position(), 0.4f),
                                            [&](const CastHit& hit) { return hit.collider == zone; });
    const bool offered = bool(hero->GetComponent<PlayerController>()->OnActivate);
    if (!(inside && offered) && !WalkTo(MiddleOf(object.Object()))) return false;
    if (!offered || !hero->IsIdle()) return false;
    pad.Tap(PadElement::A);
    return true;
}

void Bot::Strike(const GameObject& object) {
    const Ref<Collider> collider = object.GetComponentInChildren<Collider>();
    const float halfWidth = collider ? collider->WorldBounds().Extents().x : 0;
    if (Approach(MiddleOf(object), 0.4f, halfWidth + 1.1f)) pad.Tap(SwingButton());
}

PadElement Bot::SwingButton() const {
    // A book's reading only reaches those it can curse: a thing takes a swing of the book itself.
    return Hero()->Wields(WeaponSkin::Book) ? BlockButton() : StrikeButton();
}
