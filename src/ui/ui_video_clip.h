#pragma once

#include "engine/scene/component.h"

/// Plays the FlipBook beside it, which shows only while it runs.
class UIVideoClip : public Component {
public:
    static void Describe(TypeInfo<UIVideoClip>& type);
    void OnCreate() override;

    void Play();
    void Stop();
    // Every clip at and below an object.
    static void PlayAll(const GameObject& object);
    static void StopAll(const GameObject& object);

private:
    void OnPrepared();
};
