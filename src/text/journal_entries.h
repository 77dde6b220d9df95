#pragma once

#include <string>

#include "text/loc_mid_fwd.h"

/// The journal's texts in the current language; a saved journal holds only their ids.
/// An id of the wrong kind gives "[error]".
class JournalEntries {
public:
    static std::string GLS(LocMID mid);
    static std::string GetQuest(LocMID mid);
};
