/*
 * Draws one perk cell from the player's record: Refresh works out whether the perk is taken,
 * available or locked, and SetState turns that into the state sprite and the tint.
 */
#include "ui/perk_icon.h"

#include "core/save/persistence.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "items/perks_data.h"

namespace {

constexpr Color LOCKED_TINT{0.52f, 0.5f, 0.6f, 1};

}  // namespace

void PerkIcon::Describe(TypeInfo<PerkIcon>& type) {
    type.Fields(MEMBER(perk), MEMBER(PlayerID), MEMBER(iconImg), MEMBER(actIcon), MEMBER(iconSprites));
}
REGISTER_COMPONENT(PerkIcon);

void PerkIcon::Refresh() {
    const PerkDesc& desc = PerksData::GetDesc(perk);
    actIcon->SetSprite(desc.IconPath());
    const PersData& record = *Persistence::GetPData(PlayerID);
    const auto owned = [&](Perks other) { return record.HasPerk(other); };
    // Ownership is tested first, so a taken perk shows as Taken whatever its requirements say.
    if (owned(perk)) return SetState(PerkIconState::Taken);
    // A perk without requirements is Active, as all_of is true for an empty list.
    SetState(std::ranges::all_of(desc.requirements, owned) ? PerkIconState::Active : PerkIconState::Inactive);
}

void PerkIcon::SetState(PerkIconState newState) {
    state = newState;
    iconImg->sprite = iconSprites.at(ToInt(state));
    actIcon->color = state == PerkIconState::Inactive ? LOCKED_TINT : Colors::White;
}

void PerkIcon::SetSelected(bool sel) {
    GetComponent<Image>()->SetEnabled(sel);
}
