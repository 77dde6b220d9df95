#pragma once

#include "engine/scene/component.h"

/// On a figure that plays fighters' clips without being a fighter: it takes their events and does nothing.
class Special_FakeFramerater : public Component {
public:
    static void Describe(TypeInfo<Special_FakeFramerater>& type);

private:
    void Ignore() {}
};
