#pragma once

#include <string>

#include "engine/scene/component.h"
#include "text/loc_mid_fwd.h"

class Text;

/// Keeps the `Text` beside it, which content writes in English, in the current language and with the
/// player's current keys.
class UILocalize : public Component {
public:
    /// The name of a `LocMID`; empty for a text that only needs its placeholders replaced.
    std::string MessageIDString;
    /// The placeholders name menu keys.
    bool Menu = false;
    int specificPlayer = -1;

    static void Describe(TypeInfo<UILocalize>& type);
    void OnStart() override;
    void Validate() const override;

    void UpdateLanguage();
    /// Relabels every text, hidden ones too.
    static void UpdateLanguageAll();
    /// In Russian, swaps the standard mobile font for its replacement, once and for good.
    static void LocalizeFont(Ref<Text> txt);

private:
    LocMID MessageID{};  // MM_Empty
    std::string origText;
    bool inited = false;
};
