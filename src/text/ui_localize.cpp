/*
 * Rewrites labels from their saved English. OnStart saves that text and resolves the id, then
 * UpdateLanguage adjusts the font and asks Localization for the wording; UpdateLanguageAll repeats
 * the second step for the labels of the world.
 */
#include "text/ui_localize.h"

#include "core/misc_utis.h"
#include "core/qarn_resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "text/loc_mid.h"
#include "text/localization.h"
#include "text/text_table.h"

void UILocalize::Describe(TypeInfo<UILocalize>& type) {
    type.Fields(MEMBER(MessageIDString), MEMBER(Menu), MEMBER(specificPlayer));
}
REGISTER_COMPONENT(UILocalize);

void UILocalize::OnStart() {
    // Saved before UpdateLanguage overwrites the label: later updates need the English with its
    // placeholders still in it.
    origText = GetComponent<Text>()->text;
    MessageID = MiscUtis::ToEnum(MessageIDString, LocMID::MM_Empty);
    inited = true;
    UpdateLanguage();
}

void UILocalize::Validate() const {
    const Ref<Text> label = GetComponent<Text>();
    if (!label) return Complain("needs a Text beside it");
    if (MessageIDString.empty()) return;

    const std::optional<LocMID> id = EnumFromName<LocMID>(MessageIDString);
    if (!id) return Complain("unknown text id '" + MessageIDString + "'");
    // Such a label keeps its English in both languages, so no Russian is expected.
    if (id == LocMID::MM_Empty) return;
    const std::string* russian = TextTable::Get().Russian(*id);
    if (!russian) return Complain(MessageIDString + " has no Russian");
    if (TextTable::Placeholders(*russian) != TextTable::Placeholders(label->text)) {
        Complain(MessageIDString + " has other placeholders in Russian than in English");
    }
}

void UILocalize::UpdateLanguage() {
    // UpdateLanguageAll may also reach labels whose OnStart has not run; their origText is still
    // empty and would blank the text.
    if (!inited) return;
    const Ref<Text> label = GetComponent<Text>();
    LocalizeFont(label);
    const auto keys = Menu ? KeyLocalizationType::Menu : KeyLocalizationType::Remappable;
    label->text = Localization::GLS(MessageID, origText, keys, specificPlayer);
}

void UILocalize::UpdateLanguageAll() {
    for (const Ref<UILocalize>& label : World::FindComponents<UILocalize>(Search::IncludeInactive)) {
        label->UpdateLanguage();
    }
}

void UILocalize::LocalizeFont(Ref<Text> txt) {
    // The replacement is drawn smaller and lower on a taller line.
    constexpr int EXTRA_SIZE = 6;
    constexpr float LESS_SPACING = 0.3f;
    constexpr float RISE = 4;

    if (Localization::currentLang != Localization::Lang::RU || !QarnResources::Instance) return;
    // Keeps repeated updates from adding up: size 20 becomes 26 once, and the next call finds the
    // replacement font and returns.
    if (txt->font != QarnResources::GetFont(SpecialFontsEnum::MobileFont)) return;
    txt->font = QarnResources::GetFont(SpecialFontsEnum::RuMobileFontReplacement);
    // A size of 0 leaves it to the font.
    if (txt->fontSize > 0) txt->fontSize += EXTRA_SIZE;
    txt->lineSpacing -= LESS_SPACING;
    const Ref<RectTransform> rect = RectTransform::Of(txt->Object());
    rect->SetAnchoredY(rect->AnchoredPosition().y + RISE);
}
