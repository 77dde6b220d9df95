/*
 * Stores a pip's progress and passes it to the shader with a matching colour.
 */
#include "ui/ui_bar_controller.h"

#include "engine/ui/image.h"

void UIBarController::Describe(TypeInfo<UIBarController>& type) {
    type.Fields(MEMBER(incompleteColor), MEMBER(completeColor));
}
REGISTER_COMPONENT(UIBarController);

void UIBarController::SetProgress(float t) {
    Progress = Clamp01(t);
    Material& material = GetComponent<Image>()->material;
    material.SetVector("_Params", {Progress, 0, 0, 0});
    // Progress is clamped by now, so 1.3 counts as complete and -0.2 as empty.
    material.SetColor("_Color", Progress >= 1 ? completeColor : incompleteColor);
}
