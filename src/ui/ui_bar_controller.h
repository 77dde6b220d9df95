#pragma once

#include "engine/scene/component.h"

/// A pip that fills up, drawn by the shader of the Image beside it.
class UIBarController : public Component {
public:
    float Progress = 0;
    Color incompleteColor;
    Color completeColor;

    static void Describe(TypeInfo<UIBarController>& type);
    void OnCreate() override { SetProgress(0); }

    void SetProgress(float t);
};
