#pragma once

#include <string>
#include <string_view>

#include "text/loc_mid_fwd.h"

/// Which keys the placeholders of a text name: "{A}" is attack in play and accept in a menu.
enum class KeyLocalizationType { Remappable, Menu };

/// A text id with its English text, for tables of named things.
struct LocString {
    LocMID l{};  // MM_Empty
    std::string s;
};

/// English stands where a text is used; Russian comes from content/text/ and content/lines/.
class Localization {
public:
    enum class Lang { EN, RU, COUNT };

    static inline Lang currentLang = Lang::EN;

    /// The text in the current language, with the player's keys in place of its placeholders.
    /// `MM_Empty`, and an id that has no Russian, give `defaultText` in every language.
    static std::string GLS(LocMID id, std::string_view defaultText,
                           KeyLocalizationType type = KeyLocalizationType::Remappable,
                           int specificPlayer = 0);

    /// Goes before a voiced line's clip path: "EN/" or "RU/".
    static std::string GetAudioFolder();

    /// Replaces the placeholders. A player without a controller is shown the keyboard's keys; a placeholder
    /// whose key is bound nowhere stays. Any player but 1 counts as player 0.
    static std::string ProcessText(std::string_view srcStr, KeyLocalizationType type, int playerID);

    /// The short form of a key's name: "Left Shoulder" is "LB", "Right Stick Button" is "RSButton".
    static std::string Shorten(std::string_view input);
};
