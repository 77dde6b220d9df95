#include "core/level_space.h"
#include "lab/bot/bot.h"

// A shooter keeps his range from the hero, and where the camera stands still that range can take him out of
// the screen, where no blow reaches him and his spells mend what the blows did. Struck from the middle of the
// screen once he comes back in, he is thrown out again by every combo's last blow; so the hero first goes
// round to the edge's side of him, and its blows then drive him across the screen.

namespace {

/// Beyond this distance from the middle of the screen no blow reaches him.
constexpr float OUT_OF_REACH = 10.5f;
/// Back in, nearer the edge than this, he is gone round.
constexpr float NEAR_EDGE = 5;
/// How far beyond him the hero stands, on the way round: within a blow's reach.
constexpr float BEYOND_HIM = 1.3f;
/// The lane beside his in which the hero passes him.
constexpr float PASSING_LANE = 1.3f;
constexpr float CAMERA_STILL = 0.5f;

}  // namespace

bool Bot::GoesRoundToEdgeSide(const CharController& enemy) {
    if (!IsShooter(enemy)) return false;
    const Vec2 at = PlaceOf(enemy.Object());
    const float aside = at.x - CameraX();
    if (std::abs(aside) > OUT_OF_REACH) {
        strayShooter = &enemy;
        strayedAtCameraX = CameraX();
        return false;
    }
    // Where the camera moves on, the edge is no wall and he comes into reach of himself.
    if (strayShooter.Get() != &enemy || std::abs(CameraX() - strayedAtCameraX) > CAMERA_STILL) return false;
    const float edgeSide = Sign(aside);
    const bool fromMiddle = Sign(Place().x - at.x) != edgeSide;
    // Pressed against the edge himself, he leaves no room to stand beyond him.
    if (std::abs(aside) < NEAR_EDGE || !fromMiddle || !IsOnScreen(at.x + edgeSide * BEYOND_HIM)) return false;
    const bool inHisLane = std::abs(Place().y - at.y) < PASSING_LANE;
    WalkTo({at.x + edgeSide * BEYOND_HIM,
            inHisLane ? at.y + (at.y > 0 ? -PASSING_LANE : PASSING_LANE) : Place().y});
    return true;
}
