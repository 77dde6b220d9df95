#pragma once

#include "engine/scene/component.h"

/// A zone at a gap or a ledge. Brains find no paths, so they jump wherever one tells them to.
class AIVolume : public Component {
public:
    bool Jump = false;

    static void Describe(TypeInfo<AIVolume>& type);
    void OnStart() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
};
