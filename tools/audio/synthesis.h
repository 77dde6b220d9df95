#pragma once

#include <string>

#include "audio/recipes.h"

/// Makes the recipe's Ogg Vorbis file, or throws with what went wrong.
void Synthesise(const Recipe& recipe, const std::string& file);
