/*
 * Lists actions with the keys bound to them and lets a player rebind them. UserInput serves three
 * states: browsing, the question about loading the defaults, and waiting for a key. StartCapture
 * hands the selected action to inputMapper, whose callbacks filter the pressed key, settle
 * conflicts and lead to EndCapture. While waitingForRemap is set, the page ignores menu keys and
 * refuses to close, so menuPosition still names the same action when a conflict is settled.
 */
#include "menus/ui_ingame_menu.h"

#include "core/g.h"
#include "core/save/persistence.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/menu_helpers.h"
#include "players/my_action_input.h"
#include "players/player_controller.h"
#include "players/player_spawnpoint.h"
#include "text/loc_mid.h"
#include "text/ui_localize.h"
#include "ui/widgets.h"

namespace {

using Key = KKeyRemappable;

struct Action {
    Key key;
    LocMID labelID;
    const char* label;
    /// The mouse button that does the same.
    const char* mouse = nullptr;
};

// menuPosition indexes this table as well as `lines` and `values`. AddLines makes up the missing
// lines, so a new row here needs no new line in content.
constexpr Action ACTIONS[] = {
    {Key::Acceleration, LocMID::MM_Control_Acceleration, "Run"},
    {Key::Attack, LocMID::MM_Control_Attack, "Attack / Activate", "LMB"},
    {Key::Block, LocMID::MM_Control_Block, "Block", "RMB"},
    {Key::Jump, LocMID::MM_Control_Jump, "Jump"},
    {Key::Dodge, LocMID::MM_Control_Dodge, "Dodge / Slide", "MMB"},
    {Key::Finish, LocMID::MM_Control_Finish, "Finishing move"},
    {Key::UseItem, LocMID::MM_Control_UseItem, "Use item"},
    {Key::UtilityButton, LocMID::MM_Control_UtilityButton, "Utility"},
};

// Matched letter for letter with elementIdentifierName, so an entry in another spelling or case
// would let its key through.
constexpr std::string_view RESERVED_KEYS[] = {
    "W",          "A",          "S",           "D",      "Up Arrow",
    "Down Arrow", "Left Arrow", "Right Arrow", "Return", "Keypad Enter",
    "Escape",     "F1",         "F2",          "F3",     "F4",
    "F5",         "F6",         "F7",          "F8",     "F9",
    "F10",        "F11",        "F12"};

std::string BoundKeyName(int player, const Action& action) {
    const std::optional<ElementMap> binding = MyActionInput::GetKeyCurrentMapping(player, action.key);
    if (!binding) Log::Debug("UNMAPPED CONTROL!");
    // Not the text the line had: a line copied from the first would name the first line's key.
    const std::string name = binding ? binding->elementIdentifierName : "-";
    if (!action.mouse || !MyActionInput::IsPlayerKeyboard(player)) return name;
    // The name is padded to 15 characters and longer ones are not cut: "Q" gets 14 spaces before
    // the separator.
    return fmt::format("{:<15} |  {}", name, action.mouse);
}

float HeightOf(const Graphic& graphic) {
    return graphic.Transform().AnchoredPosition().y;
}

}  // namespace

void UIIngameMenu::Describe(TypeInfo<UIIngameMenu>& type) {
    type.Inherits<UIQuestionPage>();
    type.Fields(MEMBER(index), MEMBER(lines), MEMBER(values), MEMBER(bullet), MEMBER(bgrounds),
                MEMBER(activeColor), MEMBER(inactiveColor), MEMBER(reassignColor));
    type.Handlers(MEMBER(OnActivated), MEMBER(UserInput));
}
REGISTER_COMPONENT(UIIngameMenu);

void UIIngameMenu::OnCreate() {
    // Redraw subtracts this again: a first line at -100 and a marker at -104 give 4, so for a line
    // at -140 the marker goes to -144.
    bullVertDiff = HeightOf(*lines.at(0)) - HeightOf(*bullet);
    // The callbacks hold `this`, so they are tied to this very object and would still refer to it
    // from a copy.
    inputMapper.IsElementAllowed = [this](const ElementMap& pressed) { return OnIsElementAllowed(pressed); };
    inputMapper.OnConflictFound = [this](const ElementMap& pressed,
                                         const std::vector<ElementMap>& conflicts) {
        for (const ElementMap& conflict : conflicts) {
            Log::Debug("Remapping conflicts: {}, {}", pressed.elementIdentifierName, conflict.actionName);
        }
        return OnConflictFound(conflicts);
    };
    inputMapper.OnInputMapped = [this](const ElementMap&) { EndCapture(); };
    inputMapper.OnCanceled = [this] { EndCapture(); };
}

void UIIngameMenu::OnDisable() {
    // The other player can close the menu without asking this page.
    if (!waitingForRemap) return;
    inputMapper.Stop();
    EndCapture();
}

void UIIngameMenu::AddLines() {
    // The distance between the first two lines sets the place of the copies in both columns: after
    // -100 and -130 comes -160. Each copy is placed below the current last one. On later
    // activations the columns are already full and the loop adds nothing.
    const float pitch = HeightOf(*lines.at(1)) - HeightOf(*lines[0]);
    for (std::vector<Ref<Text>>* column : {&lines, &values}) {
        while (column->size() < std::size(ACTIONS)) {
            GameObject& first = column->front()->Object();
            const Ref<Text> copy = World::Instantiate(&first, first.Parent())->GetComponent<Text>();
            copy->Transform().SetAnchoredY(HeightOf(*column->back()) + pitch);
            column->push_back(copy);
        }
    }
}

void UIIngameMenu::OnActivated() {
    AddLines();
    menuPosition = 0;
    Redraw();
}

bool UIIngameMenu::OnDeactivated() {
    if (waitingForRemap) return false;
    // Options and key maps are saved once per visit, on closing, and not after each rebinding.
    Persistence::Instance->SaveOptions();
    Input::SaveUserMaps();
    // Labels all over the interface name the keys.
    UILocalize::UpdateLanguageAll();
    return true;
}

void UIIngameMenu::Redraw() {
    const bool touch = MyActionInput::IsPlayerTouch(index);
    // Touch is tested first and so wins over the keyboard; whatever is neither counts as a
    // gamepad. On touch the background stays while the lines, values and marker are switched off.
    const Background background = touch ? TOUCH : MyActionInput::IsPlayerKeyboard(index) ? KEYBOARD : GAMEPAD;
    for (int i = 0; i < BACKGROUND_COUNT; ++i) ShowObject(bgrounds[i], i == background);
    for (int i = 0; i < std::ssize(ACTIONS); ++i) {
        const bool waiting = waitingForRemap && i == menuPosition;
        lines.at(i)->text = G::Loc(ACTIONS[i].labelID, ACTIONS[i].label);
        values.at(i)->text = waiting ? "..." : BoundKeyName(index, ACTIONS[i]);
        for (const Ref<Text>& text : {lines[i], values[i]}) {
            text->color = waiting ? reassignColor : i == menuPosition ? activeColor : inactiveColor;
            text->SetEnabled(!touch);
        }
    }
    bullet->SetEnabled(!touch);
    bullet->Transform().SetAnchoredY(HeightOf(*lines[menuPosition]) - bullVertDiff);
}

void UIIngameMenu::UserInput(MenuKey key) {
    // The mapper is listening for the same press. Without this return, a key meant as a binding
    // could also move the selection or bring up the question.
    if (waitingForRemap || MyActionInput::IsPlayerTouch(index)) return;
    // While the question is open, keys other than Accept and Back do nothing, so the selection
    // behind it stays put.
    if (IsAsking()) {
        if (key == MenuKey::Accept) MyActionInput::LoadDefaultMaps(index);
        if (key == MenuKey::Accept || key == MenuKey::Back) HideAreYouSurePopup();
    } else if (key == MenuKey::Up || key == MenuKey::Down) {
        menuPosition = Wrapped(menuPosition + (key == MenuKey::Up ? -1 : 1), std::size(ACTIONS));
    } else if (key == MenuKey::Back) {
        ShowAreYouSurePopup(index);
    } else if (key == MenuKey::Accept) {
        StartCapture();
    }
    Redraw();
}

void UIIngameMenu::StartCapture() {
    const ControllerType device =
        MyActionInput::IsPlayerKeyboard(index) ? ControllerType::Keyboard : ControllerType::Joystick;
    // Nothing has been changed yet, so after this return the page goes on browsing.
    if (!Input::Player(index).Has(device)) return Log::Error("CANNOT FIND CONTROLLER FOR ACTIVE PLAYER!");
    const Key key = ACTIONS[menuPosition].key;
    const std::optional<ElementMap> binding = MyActionInput::GetKeyCurrentMapping(index, key);
    // The pressed key then becomes a binding of its own.
    if (!binding) Log::Debug("Missing key, trying to add");
    inputMapper.Start({index, MyActionInput::GetAction(key), device, binding});
    waitingForRemap = true;
    PlayerSpawnpoint::GetPlayer(index)->GotoReassignMode(true);
}

void UIIngameMenu::EndCapture() {
    // Cleared before Redraw, which would otherwise still show dots in place of the key's name.
    // This is the common end of a finished binding, a cancelled one and a page disabled halfway.
    waitingForRemap = false;
    // The player may be gone by now, which the mapper and OnDisable do not check before they call
    // this.
    if (const Ref<PlayerController> player = PlayerSpawnpoint::GetPlayer(index))
        player->GotoReassignMode(false);
    Redraw();
}

bool UIIngameMenu::OnIsElementAllowed(const ElementMap& pressed) const {
    if (pressed.controllerType == ControllerType::Keyboard) {
        if (std::ranges::find(RESERVED_KEYS, pressed.elementIdentifierName) == std::end(RESERVED_KEYS))
            return true;
        Log::Debug("NOT ALLOWED: {}", pressed.elementIdentifierName);
        return false;
    }
    // For other devices the limit is what the player has bound to the directions and Start, none
    // of which this page offers for rebinding. Otherwise one button could, say, jump and open the
    // menu at once.
    for (const Key key : {Key::Up, Key::Down, Key::Left, Key::Right, Key::Start}) {
        for (const ElementMap& binding : MyActionInput::GetKeyAllMappings(index, key)) {
            if (binding.elementIndex != pressed.elementIndex) continue;
            Log::Debug("Not allowed duplicate of {}", binding.actionName);
            return false;
        }
    }
    return true;
}

/// Another of the page's actions that loses its key gets the selected action's old one.
InputMapper::ConflictResponse UIIngameMenu::OnConflictFound(const std::vector<ElementMap>& conflicts) {
    // With Jump on Space and Dodge on Q, binding Jump to Q gives Dodge the Space key. The old
    // binding is read before the loop replaces any. If the selected action had none, there is
    // nothing to hand over, and the loop changes nothing.
    const auto old = MyActionInput::GetKeyCurrentRemappableMapping(index, ACTIONS[menuPosition].key);
    for (const Action& action : ACTIONS) {
        std::optional<ElementMap> other = MyActionInput::GetKeyCurrentRemappableMapping(index, action.key);
        // Bindings are matched by id, so a conflict with an action outside ACTIONS is not rebound
        // here and the answer is still Add.
        if (!old || !other || std::ranges::find(conflicts, other->id, &ElementMap::id) == conflicts.end())
            continue;
        other->SetElement(old->elementIndex, old->range);
        if (!Input::Player(index).Map(other->controllerType).ReplaceOrCreateElementMap(*other)) {
            Log::Debug("Couldn't remap!");
            return InputMapper::ConflictResponse::Ignore;
        }
    }
    return InputMapper::ConflictResponse::Add;
}
