#pragma once

#include "engine/base/named_enum.h"

/// The speaker of a caption; selects its portrait.
NAMED_ENUM(HeroesEnum, None, MainChar, Teacher, Smith, Witch, Miner, MinesVererud, Fisherman, Olddude,
           ArchVererud, Villager, Necromancer, Weaver);
