#pragma once

#include "engine/base/named_enum.h"

/// How hard the game is. A record keeps it by its number, 0 to 2.
NAMED_ENUM(Difficulty, Easy, Normal, Hard);
