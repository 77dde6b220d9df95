#pragma once

#include "engine/scene/component.h"

class Model;

/// Gives a cutscene's figure the look of a player's class, or hides it when nobody plays in that seat.
class HeroStandIn : public Component {
public:
    int player = 0;
    /// By `CharClass`.
    std::vector<Asset<Model>> looks;

    static void Describe(TypeInfo<HeroStandIn>& type);

    void OnStart() override;
};
