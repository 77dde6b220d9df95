#pragma once

#include "engine/scene/component.h"

class CharController;

/// Sets whoever enters on fire.
/// Sits beside an ActiveObject that names its handler and has the SendObjectOn... switches off.
class Script_BurningVolume : public Component {
public:
    static void Describe(TypeInfo<Script_BurningVolume>& type);

    void BurnEvent(Ref<CharController> owner);
};
