#pragma once

#include <string>
#include <vector>

#include "characters/clip_overrides.h"
#include "combat_data/attack_collision.h"

class GameObject;

/// What fighters' clips must do, so that nobody is left stuck, invulnerable or harmless.
/// `greenward-lab validate` holds every template to it.
namespace FighterClips {

/// The clip in each slot of a template's animator, with the fighter's own replacements in place.
ClipTable Of(const GameObject& figure);

/// What the clip lacks to serve in this state of the fighters' machine; empty when it is fit.
std::vector<std::string> Problems(const AnimationClip& clip, Name state);

/// The box in which a hero's superstrike clip hits, from the running resource library; none for other clips.
std::optional<AttackCollision> SuperstrikeBox(const AnimationClip& clip);

}  // namespace FighterClips
