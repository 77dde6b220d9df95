#include "ai/ai_controller.h"
#include "ai/ai_game_manager.h"
#include "core/level_space.h"
#include "lab/bot/bot.h"

// A shooter keeps his range from the hero, and where the camera stands still that range can take him out of
// the screen, where no blow reaches him and a healer's spell mends what the blows did. Struck from the middle
// of the screen once he comes back in, he is thrown out again by a combo's last blow; so once he is seen to
// have mended himself, the hero first goes round to the edge's side of him, and its blows then drive him
// across the screen. It does so only while he is the last one left: with others about, the way round would
// lead through their blows.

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
/// Others this near the middle of the screen are about.
constexpr float ABOUT = 12.5f;

bool IsAlone(const CharController& enemy) {
    for (const Ref<AIController>& brain : AIGameManager::activeAI) {
        const Ref<CharController> other = brain->cc();
        if (other.Get() == &enemy || brain->IsFriendly || brain->PlayerCompanion || !brain->IsRunning() ||
            other->IsDead())
            continue;
        if (std::abs(other->Object().Position().x - CameraX()) < ABOUT) return false;
    }
    return true;
}

}  // namespace

bool Bot::GoesRoundToEdgeSide(const CharController& enemy) {
    if (!IsShooter(enemy)) return false;
    const Vec2 at = PlaceOf(enemy.Object());
    const float aside = at.x - CameraX();
    // Where the camera moves on, the edge is no wall and he comes into reach of himself.
    const bool same = strayShooter.Get() == &enemy && std::abs(CameraX() - strayedAtCameraX) <= CAMERA_STILL;
    if (!same && std::abs(aside) <= OUT_OF_REACH) return false;
    if (!same) {
        strayShooter = &enemy;
        strayedAtCameraX = CameraX();
        strayLowestLife = enemy.CurrentLife;
    }
    // One who does not mend still loses a little each time he comes in, and is worn down in the end.
    strayLowestLife = std::min(strayLowestLife, enemy.CurrentLife);
    if (std::abs(aside) > OUT_OF_REACH || enemy.CurrentLife <= strayLowestLife) return false;
    const float edgeSide = Sign(aside);
    const bool fromMiddle = Sign(Place().x - at.x) != edgeSide;
    // Pressed against the edge himself, he leaves no room to stand beyond him.
    if (std::abs(aside) < NEAR_EDGE || !fromMiddle || !IsOnScreen(at.x + edgeSide * BEYOND_HIM) ||
        !IsAlone(enemy))
        return false;
    const bool inHisLane = std::abs(Place().y - at.y) < PASSING_LANE;
    WalkTo({at.x + edgeSide * BEYOND_HIM,
            inHisLane ? at.y + (at.y > 0 ? -PASSING_LANE : PASSING_LANE) : Place().y});
    return true;
}
