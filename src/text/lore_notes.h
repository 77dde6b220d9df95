#pragma once

#include <string>

#include "engine/base/named_enum.h"

NAMED_ENUM(LoreNoteID, Test, Mines01, Mines02, Ruins01, Temple01, ItemHint, LibraryHint);

/// The letters and books that lie about in the world.
class LoreNotes {
public:
    /// In the current language.
    static std::string Get(LoreNoteID id);
};
