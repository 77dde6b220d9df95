#pragma once

#include <string>

#include "text/loc_mid_fwd.h"

class Tips {
public:
    /// The English text of a loading-screen tip. Its id goes to `locOut`.
    static std::string GetRandom(LocMID& locOut);
};
