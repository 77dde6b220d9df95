/*
 * Decides what a random level shows: a landscape taken from a number, one entry of each either-or
 * list by a roll, and props by landscape flag and percent chance. DressForBiome applies this to
 * the lists that a level script lends it and skips the ones it was not given. A prop also rolls
 * for itself on creation, and the dressing forces a further roll.
 */
#include "modes/scalable/random_level_object.h"

#include "core/level_settings.h"
#include "engine/base/random.h"
#include "engine/render/model_renderer.h"

namespace {

constexpr int PERCENT = 100;
/// The weights of the three entries of `or2`, out of their sum.
constexpr int OR2_FIRST = 2;
// A running bound on the roll, not a weight of its own: of the rolls 0 to 4, 0 and 1 pick the
// first entry, 2 and 3 the second, and 4 the third.
constexpr int OR2_SECOND = 4;
constexpr int OR2_TOTAL = 5;

void ShowOnly(const std::vector<Ref<GameObject>>& list, size_t shown) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]) list[i]->SetActive(i == shown);
}

void ShowAll(const std::vector<Ref<GameObject>>& list, bool shown) {
    for (const Ref<GameObject>& object : list)
        if (object) object->SetActive(shown);
}

// The beach, landscape 2, gives 1 << 2 = 4, which is Flag3, so the landscape order and the bit
// order must stay in step.
AbstractFlags FlagOf(int biome) {
    return AbstractFlags(1 << biome);
}

}  // namespace

void RandomLevelObject::Describe(TypeInfo<RandomLevelObject>& type) {
    type.Fields(MEMBER(flags), MEMBER(chanceToBeVisible), MEMBER(switchPartners));
}
REGISTER_COMPONENT(RandomLevelObject);

void RandomLevelObject::OnCreate() {
    Process(false);
}

void RandomLevelObject::Process(bool force) {
    if (processed && !force) return;
    processed = true;
    // A roll equal to the chance still passes, so 0 % keeps the prop one time in a hundred.
    const bool rolledAway = Random::Range(0, PERCENT) > chanceToBeVisible;
    // The roll can only hide the prop. One that stays is left as it was, so a prop already hidden
    // for its landscape does not come back here.
    if (rolledAway) Object().SetActive(false);
    ShowAll(switchPartners, rolledAway);
}

int BiomeOf(float parameter) {
    // 13 gives 3, the sand, while 7 falls back to 0. The remainder of a negative number is never
    // positive, hence the lower bound in the check below.
    const int biome = RoundToInt(parameter) % 10;
    return biome >= 0 && biome < BIOME_COUNT ? biome : 0;
}

int DressForBiome(float parameter, const BiomeDressing& dressing) {
    const int biome = BiomeOf(parameter);
    if (dressing.backgrounds && biome < static_cast<int>(dressing.backgrounds->size())) {
        // LoadBackground takes no argument, so the path has to be in place before the call.
        LevelSettings::Instance->BackgroundLevelPath = (*dressing.backgrounds)[biome];
        LevelSettings::LoadBackground();
    }
    if (dressing.or1 && !dressing.or1->empty())
        ShowOnly(*dressing.or1, Random::Range(0, static_cast<int>(dressing.or1->size())));
    if (dressing.or2 && !dressing.or2->empty()) {
        const int roll = Random::Range(0, OR2_TOTAL);
        ShowOnly(*dressing.or2, roll < OR2_FIRST ? 0 : roll < OR2_SECOND ? 1 : 2);
    }
    if (dressing.biomeMaterials && dressing.objsToApplyBiomeMaterials &&
        biome < static_cast<int>(dressing.biomeMaterials->size())) {
        for (const Ref<ModelRenderer>& renderer : *dressing.objsToApplyBiomeMaterials)
            if (renderer) renderer->SetPalette((*dressing.biomeMaterials)[biome]);
    }
    for (int each = 0; each < BIOME_COUNT; ++each)
        if (dressing.biomeObjects[each]) ShowAll(*dressing.biomeObjects[each], each == biome);
    if (dressing.flaggedObjects) {
        for (const Ref<RandomLevelObject>& prop : *dressing.flaggedObjects) {
            if (!prop) continue;
            // Shown for the first time, the prop makes its own roll here, and then the fresh one.
            prop->Object().SetActive(HasFlag(prop->flags, FlagOf(biome)));
            prop->Process(true);
        }
    }
    return biome;
}
