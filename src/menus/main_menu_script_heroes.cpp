#include "core/g.h"
#include "core/level_events.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "items/classes_data.h"
#include "menus/fireplace.h"
#include "menus/main_menu_script.h"
#include "menus/menu_helpers.h"
#include "players/my_action_input.h"
#include "text/loc_mid.h"
#include "ui/widgets.h"

namespace {

/// Who sits where, from the left.
constexpr std::array selectionRemap = {CharClass::Warrior, CharClass::Archer, CharClass::Rogue,
                                       CharClass::Mage};
constexpr int NOBODY = -1;
constexpr int CLICKS_TO_START = 2;
constexpr float CAMERA_SECONDS = 1;
constexpr float MOVE_SECONDS = 1.1f;

int NextFreeHero(int position, int step, int taken) {
    const int next = Wrapped(position + step, selectionRemap.size());
    return next == taken ? Wrapped(next + step, selectionRemap.size()) : next;
}

void ShowHero(CharClass charClass, Image& icon, Text& name, Text& description, Text& className) {
    const CharDesc& hero = ClassesData::Get(charClass);
    icon.SetSprite(hero.icon);
    name.text = G::Loc(hero.nameID, hero.name);
    description.text = G::Loc(hero.descID, hero.desc);
    className.text = G::Loc(hero.classNameID, hero.className);
}

/// Player 2 claims what player 1 has left him: any gamepad, and the keyboard unless player 1 holds it.
std::string JoinPrompt() {
    if (MyActionInput::IsPlayerKeyboard(0)) {
        return G::Loc(LocMID::MM_Player_2_JoinByPad, "Player 2: press Start on a gamepad");
    }
    return G::Loc(LocMID::MM_Player_2_JoinByAny,
                  "Player 2: press Start on a gamepad or Enter on the keyboard");
}

}  // namespace

CharClass MainMenuScript::ClassOf(int player) const {
    return selectionRemap.at(player == 0 ? player1Selected : player2Selected);
}

void MainMenuScript::GoToHeroes() {
    GotoMode(MMMode::Empty);
    logoModel->SetActive(false);
    MoveCamera(playerSelectPos, CAMERA_SECONDS, NO_EVENT);
    fireplace->GetUp();
    StartRoutine(GotoModeAfterMove(MMMode::CharSelect1));
}

void MainMenuScript::LeaveHeroes() {
    GotoMode(MMMode::Empty);
    MoveCamera(menuPos, CAMERA_SECONDS, NO_EVENT);
    fireplace->SitDown();
    for (const Ref<SpriteRenderer>& glow : highlightSprites) glow->SetEnabled(false);
    StartRoutine(GotoModeAfterMove(MMMode::CharSelect0));
}

Routine MainMenuScript::GotoModeAfterMove(MMMode mode) {
    co_await WaitSeconds(MOVE_SECONDS);
    GotoMode(mode);
}

void MainMenuScript::AwaitPlayer2() {
    MyActionInput::DiscardControllerForPlayer(1);
    player2ControllerReadyForAssign = Player2::Awaited;
}

void MainMenuScript::BeginHeroSelection() {
    AwaitPlayer2();
    if (numOfPlayers == 1) player2ControllerReadyForAssign = Player2::NotWanted;
    player1Selected = player1SelectedSpam = 0;
    player2Selected = 1;
    UpdateCharSelect();
}

void MainMenuScript::HandleHeroKeys() {
    if (keys.SideStep() != 0) {
        player1Selected =
            NextFreeHero(player1Selected, keys.SideStep(), numOfPlayers == 2 ? player2Selected : NOBODY);
        player1SelectedSpam = 0;
        UpdateCharSelect();
    }
    if (player2ControllerReadyForAssign == Player2::Joined && keysP2.SideStep() != 0) {
        player2Selected = NextFreeHero(player2Selected, keysP2.SideStep(), player1Selected);
        UpdateCharSelect();
    }
}

void MainMenuScript::PointAtHero(int position, bool clicked) {
    if (position < 0 || position >= std::ssize(selectionRemap)) return;
    if (numOfPlayers == 2 && position == player2Selected) return;
    if (position != player1Selected) {
        player1Selected = position;
        player1SelectedSpam = 0;
        UpdateCharSelect();
    } else if (clicked && ++player1SelectedSpam >= CLICKS_TO_START) {
        StartGame();
    }
}

void MainMenuScript::UpdateCharSelect() {
    const bool second = player2ControllerReadyForAssign == Player2::Joined;
    const int first = ToInt(ClassOf(0)), other = ToInt(ClassOf(1));
    // The heroes' answer to a key, for the test with a real window.
    Log::Debug("Main menu: heroes {} {}", EnumName(ClassOf(0)), second ? EnumName(ClassOf(1)) : "-");
    for (int i = 0; i < std::ssize(highlightSprites); ++i) {
        highlightSprites[i]->SetEnabled(i == first || (second && i == other));
    }
    p1Indicator->SetAnchoredPosition(indicatorPositions.at(first));
    p2Indicator->SetAnchoredPosition(indicatorPositions.at(other));
    ShowHero(ClassOf(0), *player1Icon, *player1Name, *player1Desc, *player1Class);
    ShowHero(ClassOf(1), *player2Icon, *player2Name, *player2Desc, *player2Class);
    ShowObject(p2Indicator, second);
    player2Menu->SetActive(second);
    player2PressEnter->SetActive(numOfPlayers == 2 && !second);
    if (player2PressEnter->ActiveSelf()) player2PressEnter->GetComponent<Text>()->text = JoinPrompt();
}
