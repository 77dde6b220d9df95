#pragma once

#include <array>

#include "engine/base/named_enum.h"
#include "engine/render/model/palette.h"
#include "engine/scene/component.h"

class ModelRenderer;

/// The landscapes that a random level is dressed in, by bit: forest, meadow, beach and sand come first.
NAMED_ENUM(AbstractFlags, None = 0, Flag1 = 1, Flag2 = 2, Flag3 = 4, Flag4 = 8, Flag5 = 16, Flag6 = 32,
           Flag7 = 64, Flag8 = 128);
FLAG_OPERATORS(AbstractFlags);

/// A prop of a random level that shows only in some landscapes, and then perhaps only by chance.
class RandomLevelObject : public Component {
public:
    /// The landscapes in which it may show.
    AbstractFlags flags = AbstractFlags::None;
    /// Percent.
    int chanceToBeVisible = 100;
    /// Shown instead of the prop when the prop is rolled away, hidden when it stays.
    std::vector<Ref<GameObject>> switchPartners;

    static void Describe(TypeInfo<RandomLevelObject>& type);

    /// Rolls whether it stays. Without force only the first call counts.
    void Process(bool force);

    void OnCreate() override;

private:
    bool processed = false;
};

/// What a random level shows and hides for its landscape. The lists belong to the level's script.
inline constexpr int BIOME_COUNT = 4;

struct BiomeDressing {
    /// Background scenes, by landscape.
    const std::vector<std::string>* backgrounds = nullptr;
    /// One of these shows, each as likely as the others.
    const std::vector<Ref<GameObject>>* or1 = nullptr;
    /// One of three shows, the first two twice as often as the third.
    const std::vector<Ref<GameObject>>* or2 = nullptr;
    /// The colours of each landscape, and the models that take them.
    const std::vector<Palette>* biomeMaterials = nullptr;
    const std::vector<Ref<ModelRenderer>>* objsToApplyBiomeMaterials = nullptr;
    /// Forest, meadow, beach and sand.
    std::array<const std::vector<Ref<GameObject>>*, BIOME_COUNT> biomeObjects{};
    const std::vector<Ref<RandomLevelObject>>* flaggedObjects = nullptr;
};

/// The landscape that a level's procedural parameter names: its last digit. The tents and the mission board
/// pass 0 to 3; anything past the landscapes there are is taken as the forest, so that a bad record still
/// gives a whole level.
int BiomeOf(float parameter);

/// Dresses the level for its landscape and loads its background scene. Returns the landscape.
int DressForBiome(float parameter, const BiomeDressing& dressing);
