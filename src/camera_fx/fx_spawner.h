#pragma once

#include "camera_fx/fx_params.h"
#include "engine/scene/component.h"

class CharController;

/// Makes a character's numbered effects. It sits on a child of the character's model.
class FXSpawner : public Component {
public:
    /// Entries may be empty.
    std::vector<Template> fxToSpawn;

    Ref<CharController> owner;
    Ref<GameObject> lastSpawned;
    /// Effect numbers to use in place of requested ones.
    std::map<int, int> overrides;

    static void Describe(TypeInfo<FXSpawner>& type);

    void SpawnFXEvent(const FXParams& param);

    void OnCreate() override;
};
