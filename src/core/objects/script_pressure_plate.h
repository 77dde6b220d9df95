#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class CharController;

/// A plate that sinks underfoot.
/// Sits beside an ActiveObject that names its handlers and has the SendObjectOn... switches off.
class Script_PressurePlate : public Component {
public:
    /// How far `obj` sinks under each character.
    float offsetY = 0;
    Ref<GameObject> obj;
    Asset<AudioClip> sound;
    /// Sends "PressurePlateDeath" with the character to the level.
    bool death = false;

    static void Describe(TypeInfo<Script_PressurePlate>& type);

    void EvtOn(Ref<CharController> cc);
    void EvtOff(Ref<CharController> cc);

    void Validate() const override;
};
