#pragma once

#include "engine/render/model/palette.h"
#include "modes/scalable/random_level_object.h"
#include "modes/scalable/scalable_level_script.h"

class ModelRenderer;

/// The base of Adventure Mode's two random camps. The board chose the landscape when it offered the mission
/// and placed its marker there; the camp is dressed for it before anything else of the mission's.
class RandomCampScript : public ScalableLevelScript {
public:
    using Objects = std::vector<Ref<GameObject>>;

    /// Background scenes, by landscape: forest, meadow, beach, sand.
    std::vector<std::string> backgrounds;
    /// One of these shows, each as likely as the others.
    Objects or1;
    /// One of three shows, the first two twice as often as the third.
    Objects or2;
    /// The canvas of each landscape, and the models that take it.
    std::vector<Palette> biomeMaterials;
    std::vector<Ref<ModelRenderer>> objsToApplyBiomeMaterials;
    Objects ForestObjects;
    Objects MeadowOBjects;
    Objects BeachOBjects;
    Objects SandOBjects;
    std::vector<Ref<RandomLevelObject>> flaggedObjects;

    static void Describe(TypeInfo<RandomCampScript>& type);

    void OnStart() override;
    void Validate() const override;

    int ChosenBiome() const { return chosenBiome; }

    void Event000();
    /// Waits until the mission's level is known.
    void Event1000();

protected:
    /// Runs after the mission base's start and before the dressing.
    virtual void BeforeDressing() {}
    /// Runs once the mission's level is known.
    virtual void OnTierKnown() {}

private:
    int chosenBiome = 0;
};
