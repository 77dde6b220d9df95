#pragma once

#include "ai/bosses/teleporting_mage.h"

/// A teleporting mage that can be spawned anywhere: lacking markers it ranges across the screen.
class Special_OrdVererud : public TeleportingMage {
public:
    static void Describe(TypeInfo<Special_OrdVererud>& type);

    /// Falls back on the level root's children "TeleportMarkerA" and "TeleportMarkerB".
    void ResetMarkers() override;
    void OnStart() override;

private:
    Vec3 Destination() override;

    bool foundMarkers = false;
};
