#pragma once

#include "engine/scene/component.h"

/// A marker that pulses, or an arrow that bobs, also during a pause.
class UIMapMarker : public Component {
public:
    static constexpr float OVERDUE = 2;

    int step = 0;
    float timer = OVERDUE;
    bool arrow = false;

    static void Describe(TypeInfo<UIMapMarker>& type);
    void OnFrame() override;

    /// Makes it change in the next frame.
    void Reset() { timer = OVERDUE; }
};
