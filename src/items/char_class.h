#pragma once

#include "engine/base/named_enum.h"

/// A hero's class. The values are stored in saves and name the armour models.
NAMED_ENUM(CharClass, None = -1, Warrior, Rogue, Mage, Archer, Shifter);
