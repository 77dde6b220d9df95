/*
 * Counts fixed steps and flips the image, the text and the children together whenever the current
 * phase has run out.
 */
#include "ui/ui_blink.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets.h"

void UIBlink::Describe(TypeInfo<UIBlink>& type) {
    type.Fields(MEMBER(timer), MEMBER(textRenderer), MEMBER(imgRenderer), MEMBER(bEnabled), MEMBER(OnTime),
                MEMBER(OffTime), MEMBER(dontAutoComponent));
}
REGISTER_COMPONENT(UIBlink);

void UIBlink::OnStart() {
    if (dontAutoComponent) return;
    imgRenderer = GetComponent<Image>();
    textRenderer = GetComponent<Text>();
}

void UIBlink::OnStep() {
    timer += Clock::STEP;
    // The phase now showing sets the limit, so OnTime and OffTime can differ.
    if (timer <= (bEnabled ? OnTime : OffTime)) return;
    timer = 0;
    bEnabled = !bEnabled;
    Enable(imgRenderer, bEnabled);
    Enable(textRenderer, bEnabled);
    // Only the children are deactivated; the object itself stays active.
    for (const Ref<GameObject>& child : Object().Children()) child->SetActive(bEnabled);
}
