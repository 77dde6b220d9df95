#pragma once

#include "engine/scene/component.h"

/// Passes the "CustomEvent" of its object's clips on to the level.
class CustomEventTranslator : public Component {
public:
    static void Describe(TypeInfo<CustomEventTranslator>& type);

    void CustomEvent(int i);
};
