#pragma once

#include "engine/scene/component.h"

/// Where a player who fell out of the level comes back. A direct child of the level root.
class FallRespawnPoint : public Component {
public:
    static void Describe(TypeInfo<FallRespawnPoint>&) {}
    void Validate() const override;
};
