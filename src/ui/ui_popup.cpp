/*
 * Fills one panel with a text, a picture or an instantiated prefab. Each setter goes through Clear
 * first, so the panel can be filled again without traces of its last content. ShowOptions is a
 * separate, later step: the setters leave the captions empty, and it reads the type that they
 * stored.
 */
#include "ui/ui_popup.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "players/zub_button.h"
#include "text/loc_mid.h"
#include "text/localization.h"
#include "ui/ui_video_clip.h"
#include "ui/widgets.h"

void UIPopup::Describe(TypeInfo<UIPopup>& type) {
    type.Fields(MEMBER(text), MEMBER(accept), MEMBER(Decline), MEMBER(img), MEMBER(acceptNDeclineOverride));
}
REGISTER_COMPONENT(UIPopup);

void UIPopup::Clear(PopupType type) {
    World::Destroy(added);
    Enable(img, false);
    currentType = type;
    text->text.clear();
    accept->text.clear();
    if (Decline) Decline->text.clear();
}

void UIPopup::Set(LocMID mid, const std::string& txt, PopupType type) {
    Clear(type);
    text->text = Localization::GLS(mid, txt);
}

void UIPopup::Set(const Asset<Sprite>& sprite, PopupType type) {
    Clear(type);
    img->SetEnabled(true);
    img->sprite = sprite;
    img->SetNativeSize();
}

void UIPopup::SetPrefab(Ref<GameObject> prefab, PopupType type) {
    Clear(type);
    added = World::Instantiate(prefab, &Object());
    // A clip does not start when it is created, so those in the new prefab are started here.
    UIVideoClip::PlayAll(*added);
}

void UIPopup::ShowOptions() {
    constexpr KeyLocalizationType MENU = KeyLocalizationType::Menu;
    if (Decline) Decline->text.clear();
    // The override goes into the accept caption alone and returns before alignment and highlight
    // are touched.
    if (!acceptNDeclineOverride.empty()) {
        accept->text = Localization::GLS(LocMID::MM_Empty, acceptNDeclineOverride, MENU);
        return;
    }
    // Only AcceptOnly leaves Decline empty and puts the accept caption at Top.
    const bool twoAnswers = currentType != PopupType::AcceptOnly;
    accept->align = twoAnswers ? TextAlign::TopLeft : TextAlign::Top;
    accept->text = Localization::GLS(LocMID::MM_Accept, "{A} - accept", MENU);
    if (const Ref<ZubButton> button = accept->GetComponent<ZubButton>()) button->ZonedHighlight = twoAnswers;
    if (Decline && twoAnswers) Decline->text = Localization::GLS(LocMID::MM_Decline, "{B} - decline", MENU);
}
