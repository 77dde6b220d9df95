/*
 * Fills the placeholders in prompts, such as {A}, with what the player would actually press.
 * `ProcessText` first works out the kind of device, then takes one of three routes: fixed words or
 * a tap sign for touch, menu bindings, or gameplay bindings. The last two look up the bound
 * element and shorten its name with `Shorten`.
 */
#include <algorithm>
#include <map>
#include <optional>

#include "engine/input/input_config.h"
#include "players/my_action_input.h"
#include "text/localization.h"

namespace {

// One row serves two routes: touch uses `touchWord`, the others the name bound to `key`.
// `mouseButton` is appended for keyboard players only and brings its own separator.
struct GameplayLexeme {
    std::string_view placeholder;
    KKeyRemappable key;
    std::string_view touchWord;
    std::string_view mouseButton;
};

// clang-format off
constexpr GameplayLexeme remapLexemes[] = {
    {"{X}",     KKeyRemappable::Dodge,         "DODGE",    " / MMB"},
    {"{Y}",     KKeyRemappable::Jump,          "JUMP",     ""},
    {"{A}",     KKeyRemappable::Attack,        "ATTACK",   " / LMB"},
    {"{B}",     KKeyRemappable::Block,         "BLOCK",    " / RMB"},
    {"{START}", KKeyRemappable::Start,         "PAUSE",    ""},
    {"{LB}",    KKeyRemappable::UseItem,       "ITEM",     ""},
    {"{RB}",    KKeyRemappable::Finish,        "FINISHER", ""},
    {"{ACC}",   KKeyRemappable::Acceleration,  "RUN",      ""},
    {"{UT}",    KKeyRemappable::UtilityButton, "SPECIAL",  ""},
};

// The same signs as above, but tied to menu actions. Those without a row here, such as {X}, stay
// unchanged in a menu text unless the player uses touch.
constexpr std::pair<std::string_view, MenuKey> menuLexemes[] = {
    {"{A}",     MenuKey::Accept},
    {"{B}",     MenuKey::Back},
    {"{START}", MenuKey::Pause},
    {"{LB}",    MenuKey::PrevTab},
    {"{RB}",    MenuKey::NextTab},
};

// Matched against the whole name, case included. These rows come before the general rule of
// `Shorten`, which would turn "Left Control" into "LControl" and not "LCtrl".
const std::map<std::string_view, std::string_view> immediateRemap = {
    {"Left Shoulder", "LB"},    {"Right Shoulder", "RB"},
    {"Left Control",  "LCtrl"}, {"Right Control",  "RCtrl"},
    {"Left Shift",    "LShift"},{"Right Shift",    "RShift"},
    {"Left Alt",      "LAlt"},  {"Right Alt",      "RAlt"},
    {"Return",        "Enter"},
    {"Cross", "X"}, {"Triangle", "▲"}, {"Square", "■"}, {"Circle", "O"},
};
// clang-format on

/// Stands for a tap, since menus have no keys on a touch screen.
constexpr std::string_view TAP_SIGN = "¤";

// The search resumes after the inserted text, so a replacement that contains the placeholder
// cannot cause an endless loop. The placeholder itself must not be empty.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view replacement) {
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + replacement.size())) {
        text.replace(at, placeholder.size(), replacement);
    }
}

/// Before anyone has claimed a controller (the start screen, a scene opened straight away) a prompt names
/// the keyboard's own key, since that is the one device every desktop has.
std::optional<ElementMap> ShownBinding(int player, auto key) {
    if (MyActionInput::PlayerHasController(player)) return MyActionInput::GetKeyCurrentMapping(player, key);
    const auto& bindings = InputConfig::Get().DefaultMap(ControllerType::Keyboard).bindings;
    // Bindings are matched by action id, and the first match is taken if an action has several.
    const auto found = std::ranges::find(bindings, MyActionInput::GetAction(key), &ElementMap::actionId);
    return found != bindings.end() ? std::optional(*found) : std::nullopt;
}

void ReplaceByKeyName(std::string& text, std::string_view placeholder, int player, auto key,
                      std::string_view suffix = {}) {
    // Saves looking up a binding that the text does not use.
    if (text.find(placeholder) == std::string::npos) return;
    // With no binding the placeholder stays in the text. With one named "Space" for {A}, a
    // keyboard player reads "Space / LMB" in a gameplay text.
    if (const auto binding = ShownBinding(player, key)) {
        ReplaceAll(text, placeholder, Localization::Shorten(binding->elementIdentifierName).append(suffix));
    }
}

}  // namespace

std::string Localization::ProcessText(std::string_view srcStr, KeyLocalizationType type, int playerID) {
    std::string text(srcStr);
    if (text.find('{') == std::string::npos) return text;

    // Every id other than 1 is treated as player 0.
    const int player = playerID == 1 ? 1 : 0;
    const bool menu = type == KeyLocalizationType::Menu;
    const bool touch = MyActionInput::IsPlayerTouch(player);
    // A player without a controller counts as a keyboard player, in step with the fallback in
    // `ShownBinding`.
    const bool keyboard =
        !touch && (MyActionInput::IsPlayerKeyboard(player) || !MyActionInput::PlayerHasController(player));

    if (touch) {
        for (const GameplayLexeme& lexeme : remapLexemes) {
            ReplaceAll(text, lexeme.placeholder, menu ? TAP_SIGN : lexeme.touchWord);
        }
    } else if (menu) {
        for (const auto& [placeholder, key] : menuLexemes) ReplaceByKeyName(text, placeholder, player, key);
    } else {
        for (const GameplayLexeme& lexeme : remapLexemes) {
            ReplaceByKeyName(text, lexeme.placeholder, player, lexeme.key,
                             keyboard ? lexeme.mouseButton : "");
        }
    }
    if (touch || !menu) ReplaceAll(text, "{PNUM}", std::to_string(player));
    // Applies on every route; touch players get the wording without keys.
    ReplaceAll(text, "{UPDOWN}", keyboard ? "WS / up down" : "up / down");
    return text;
}

std::string Localization::Shorten(std::string_view input) {
    if (const auto known = immediateRemap.find(input); known != immediateRemap.end()) {
        return std::string(known->second);
    }
    std::string initials;
    // Each word but the last shrinks to its first character: "Left Mouse Button" becomes
    // "LMButton". A space at the front means an empty word, which is skipped. A single word comes
    // back unchanged.
    for (size_t space; (space = input.find(' ')) != std::string_view::npos; input.remove_prefix(space + 1)) {
        if (space > 0) initials += input.front();
    }
    return initials.append(input);
}
