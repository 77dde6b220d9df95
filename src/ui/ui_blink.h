#pragma once

#include "engine/scene/component.h"

class Image;
class Text;

/// Blinks an image, a text and the object's children, in game time.
class UIBlink : public Component {
public:
    float timer = 0;
    Ref<Text> textRenderer;
    Ref<Image> imgRenderer;
    bool bEnabled = true;
    float OnTime = 1;
    float OffTime = 1;
    /// Keeps the two links above, in place of the object's own image and text.
    bool dontAutoComponent = false;

    static void Describe(TypeInfo<UIBlink>& type);
    void OnStart() override;
    void OnStep() override;
};
