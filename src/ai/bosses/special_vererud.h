#pragma once

#include "ai/bosses/teleporting_mage.h"

/// A teleporting mage of the story, whom a level script steers.
class Special_Vererud : public TeleportingMage {
public:
    /// 1 adds the close-range strike, 2 also the second strike; anything else adds none.
    int preset = 1;
    /// Strikes just as its brain chooses.
    bool lightweight = false;
    bool fullTeleportOverrideEnable = false;
    Vec3 fullTeleportOverride;

    static void Describe(TypeInfo<Special_Vererud>& type);
    void OnStart() override;

private:
    Vec3 Destination() override;
};
