#pragma once

#include "engine/scene/component.h"

/// A developer's aid: fires the first effect or projectile of its object again and again.
class TestFXSpawner : public Component {
public:
    float interval = 3;
    bool FXEvent = true;
    bool Projectile = false;
    /// Messages for the whole level, each once an interval.
    std::vector<std::string> additionalEvents;
    /// Seconds from the firing to each message; negative is before it.
    std::vector<float> additionalEventsOffsets;

    static void Describe(TypeInfo<TestFXSpawner>& type);

    void OnStep() override;

private:
    void Fire();

    std::vector<bool> additionalEventsTicked;
    float timer = 0;
};
