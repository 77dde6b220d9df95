#pragma once

#include "engine/scene/component.h"

class CharFXDesc;

/// Fades one look at a time in and out on the materials of the character beside it.
class CharFXApplicator : public Component {
public:
    /// The looks with ids below 100.
    std::vector<Template> FXPrefabs;

    static void Describe(TypeInfo<CharFXApplicator>& type);

    /// Without `reset` the look changes and the fade goes on.
    void ApplyFX(int index, bool reset);
    void DisableFX();

    void OnStep() override;

private:
    Ref<CharFXDesc> myCFXD;
    bool started = false;
    float lerp = 0;
    /// The change of `lerp` in a second.
    int dir = 1;
};
