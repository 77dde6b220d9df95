/*
 * Sets up a figure once, when it starts, from the saved player data.
 */
#include "levels/opening/hero_stand_in.h"

#include "core/save/persistence.h"
#include "engine/render/model_renderer.h"

void HeroStandIn::Describe(TypeInfo<HeroStandIn>& type) {
    type.Fields(MEMBER(player), MEMBER(looks));
}
REGISTER_COMPONENT(HeroStandIn);

void HeroStandIn::OnStart() {
    // Seats count from 0, so with one player a figure for seat 1 is hidden.
    if (player >= Persistence::GetNumPlayers()) return Object().SetActive(false);
    GetComponent<ModelRenderer>()->Model = looks.at(ToInt(Persistence::GetPData(player)->charClass));
}
