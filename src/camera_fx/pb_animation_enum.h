#pragma once

#include "engine/base/named_enum.h"

/// What a sprite soldier is doing.
NAMED_ENUM(PBAnimationEnum, Run, Strike, Idle);
