#pragma once

#include <functional>
#include <string>

/// For a playthrough's `onFrame`: a second into the `nth` scene that `level` plays by itself (its nth stretch
/// of script mode since it was last loaded), every hero falls, as what burns or poisons him goes on hurting
/// him while a scene plays. `fallen` tells that it has happened.
std::function<void()> FallInAPlayedScene(std::string level, int nth, bool& fallen);
