#pragma once

#include "engine/scene/component.h"

class Image;
class Sprite;
enum class Perks : int;

enum class PerkIconState { Inactive, Active, Taken };

/// One cell of the skill tree. The Image beside it is the selection frame.
class PerkIcon : public Component {
public:
    Perks perk{};
    int PlayerID = 0;
    /// Shows the state.
    Ref<Image> iconImg;
    /// Shows the perk.
    Ref<Image> actIcon;
    /// By `PerkIconState`.
    std::array<Asset<Sprite>, 3> iconSprites;
    PerkIconState state = PerkIconState::Inactive;

    static void Describe(TypeInfo<PerkIcon>& type);
    void OnStart() override { Refresh(); }

    /// Reads the player's record again; nothing follows it otherwise.
    void Refresh();
    void SetState(PerkIconState newState);
    void SetSelected(bool sel);
};
