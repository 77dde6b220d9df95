/*
 * Passes the filled share of the bar to the image's shader in every step, once UpdateCC has named
 * a character.
 */
#include "ui/ui_adrenaline_bar.h"

#include "characters/char_controller.h"
#include "core/rules/dovireziz_skills.h"
#include "engine/ui/image.h"

void UIAdrenalineBar::Describe(TypeInfo<UIAdrenalineBar>& type) {
    type.Fields(MEMBER(DovirezizBar));
}
REGISTER_COMPONENT(UIAdrenalineBar);

void UIAdrenalineBar::OnCreate() {
    myImg = GetComponent<Image>();
}

void UIAdrenalineBar::OnStep() {
    if (!myCC) return;
    const int points = DovirezizBar ? myCC->DovirezizBar : myCC->hitStreak;
    const float full = DovirezizBar ? Dovireziz::MAX_BAR : static_cast<float>(myCC->GetAdrenalineMax());
    // Only the first number is used for the share: 5 points of a possible 20 give 0.25.
    myImg->material.SetVector("_Params", {InverseLerp(0, full, static_cast<float>(points)), 0, 0, 0});
}

void UIAdrenalineBar::UpdateCC(Ref<CharController> cc) {
    myCC = cc;
    myImg->SetEnabled(static_cast<bool>(cc));
}
