#pragma once

#include "text/localization.h"

/// What the whole game uses, under a short name.
class G {
public:
    /// Life points in one segment of a life bar, before a character's own multiplier.
    static constexpr int LIFE_MULT = 100;

    static std::string Loc(LocMID id, std::string_view defText,
                           KeyLocalizationType type = KeyLocalizationType::Remappable, int specPlayer = 0) {
        return Localization::GLS(id, defText, type, specPlayer);
    }

    /// A rating from 0 (common) to 3 within the bounds. 3 comes only when the bounds allow nothing else.
    static int RollRating(int minRarity, int maxRarity);
};
