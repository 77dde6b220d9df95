/*
 * Dresses a random camp for the landscape in the mission record and holds back level-dependent
 * setup until a tier is set. The base start has to run first, since it reads the record that the
 * dressing uses and writes the tier that Event1000 polls for. Derived camps add their own steps
 * through BeforeDressing and OnTierKnown.
 */
#include "modes/scalable/random_camp_script.h"

#include "core/level_settings.h"
#include "engine/render/model_renderer.h"

namespace {

constexpr float TIER_POLL = 0.5f;

}  // namespace

void RandomCampScript::Describe(TypeInfo<RandomCampScript>& type) {
    type.Inherits<ScalableLevelScript>();
    type.Fields(MEMBER(backgrounds), MEMBER(or1), MEMBER(or2), MEMBER(biomeMaterials),
                MEMBER(objsToApplyBiomeMaterials), MEMBER(ForestObjects), MEMBER(MeadowOBjects),
                MEMBER(BeachOBjects), MEMBER(SandOBjects), MEMBER(flaggedObjects));
    type.Handlers(MEMBER(Event000), MEMBER(Event1000));
}
REGISTER_COMPONENT(RandomCampScript);

void RandomCampScript::OnStart() {
    ScalableLevelScript::OnStart();
    BeforeDressing();
    // A record without a landscape counts as 0, the forest.
    chosenBiome =
        DressForBiome(static_cast<float>(Record().Landscape.value_or(0)),
                      {.backgrounds = &backgrounds,
                       .or1 = &or1,
                       .or2 = &or2,
                       .biomeMaterials = &biomeMaterials,
                       .objsToApplyBiomeMaterials = &objsToApplyBiomeMaterials,
                       .biomeObjects = {&ForestObjects, &MeadowOBjects, &BeachOBjects, &SandOBjects},
                       .flaggedObjects = &flaggedObjects});
}

// Both lists are indexed by landscape, and DressForBiome silently skips one that is too short for
// the landscape at hand.
void RandomCampScript::Validate() const {
    ScalableLevelScript::Validate();
    if (backgrounds.size() != BIOME_COUNT) Complain("needs a background for each of the four landscapes");
    if (biomeMaterials.size() != BIOME_COUNT) Complain("needs colours for each of the four landscapes");
}

void RandomCampScript::Event000() {
    STANDARD_DIE_HANDLING();
    Event1000();
}

void RandomCampScript::Event1000() {
    // A tier of 0 means not set yet, so the event queues itself again every half second. Each
    // outside call starts its own chain of polls, and each chain ends in one OnTierKnown.
    if (LevelSettings::Instance->LevelTier == 0) {
        TimeEvent(TIER_POLL, [this] { Event1000(); });
        return;
    }
    OnTierKnown();
}
