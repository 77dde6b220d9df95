#pragma once

#include <string>

#include "text/loc_mid_fwd.h"

/// A speaker of voiced lines.
struct HeroAvatar {
    /// The portrait's sprite; empty for none.
    std::string icon;
    std::string name;
    LocMID nameMID;
};
