#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

class CharController;

/// What the lightning wall, the light beam and the guided ball do alike.
namespace MagicHit {

/// An unblockable blow without an attacker, which knocks down.
void Deal(CharController& victim, float direction);
/// The attackable characters in a capsule, in world space.
std::vector<Ref<CharController>> VictimsBetween(const Vec3& a, const Vec3& b, float radius);
/// Absent when nobody plays.
Ref<CharController> RandomPlayer();

}  // namespace MagicHit
