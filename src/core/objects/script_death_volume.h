#pragma once

#include "engine/scene/component.h"

class CharController;

/// Kills whoever enters, shields and all.
/// Sits beside an ActiveObject that names its handler and has the SendObjectOn... switches off.
/// Fells a character whatever its life, magic life and shields: a hit at one life, which runs its death.
void DeathBlow(Ref<CharController> victim);

class Script_DeathVolume : public Component {
public:
    static void Describe(TypeInfo<Script_DeathVolume>& type);

    void InstantDeathEvent(Ref<CharController> owner);
};
