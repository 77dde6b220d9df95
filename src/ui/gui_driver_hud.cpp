/*
 * Keeps the players' displays current, places the tips beside their characters and blinks the go
 * sprite. BindDisplays has to run first, as it creates the displays and finds the sprites; OnStart
 * then sets the classes and hides the displays, and OnStep redraws or hides them. Tips are worded
 * by ShowPlayerTip and placed by UpdateScreenSpaceUI through gameCamera. DisablePlayersUIOverride
 * and the horizontal lines both keep the displays hidden.
 */
#include "camera_fx/camera_parent_behavior.h"
#include "characters/char_controller.h"
#include "core/g.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "items/char_class.h"
#include "players/player_controller.h"
#include "players/player_spawnpoint.h"
#include "ui/gui_driver.h"
#include "ui/player_display.h"
#include "ui/ui_adrenaline_bar.h"
#include "ui/ui_lifebar.h"
#include "ui/widgets.h"

namespace {

constexpr Vec2 PAWN_TIP_OFFSET{20, 0};
constexpr Vec2 FIGHTER_TIP_OFFSET{15, -15};
constexpr float TIP_ICON_WIDTH = 16;
// A tip's left edge plus its text width stays within this, so a text 120 wide starts at 380 at the
// latest.
constexpr float TIP_RIGHT_LIMIT = 500;

constexpr int GO_BLINKS = 3;
constexpr float GO_BLINK_SECONDS = 0.5f;
constexpr float GO_REVERSE_SHIFT = 507;

}  // namespace

void GUIDriver::BindDisplays() {
    const PlayerDisplay::Art art{manaStaminaSprite, arrowStaminaSprite, eagleIcon, statusPrefabs};
    displays[0] = std::make_unique<PlayerDisplay>(
        0, Object(), art,
        PlayerDisplay::Links{p1Lifebar, p1EnemyLifebar, p1Adrenal, p1DovirezizBar, p1DovirezizBegin,
                             p1SpellSprite, p1Wheel});
    displays[1] = std::make_unique<PlayerDisplay>(
        1, Object(), art,
        PlayerDisplay::Links{p2Lifebar, p2EnemyLifebar, p2Adrenal, p2DovirezizBar, p2DovirezizBegin,
                             p2SpellSprite, p2Wheel});
    horizontalLines = Object().FindDescendant("HorizontalLines");
    horizontalLines->SetActive(false);
    goSprite = Object().FindChild("GoSprite")->GetComponent<Image>();
    goSprite->SetEnabled(false);
}

void GUIDriver::OnStart() {
    for (int index = 0; index < std::ssize(displays); ++index) {
        // Player 0 takes part in any case. The record is read without a check, so a player who
        // takes part must have one.
        const bool plays = index == 0 || Persistence::GetNumPlayers() > 1;
        if (plays) Display(index).ShowClass(Persistence::GetPData(index)->charClass);
        // The first redraw brings it back, so a scene without fighters shows none.
        DisableForPlayer(index);
    }
}

void GUIDriver::OnStep() {
    for (int index = 0; index < std::ssize(displays); ++index) {
        const Ref<CharController> player = PlayerSpawnpoint::GetPlayerCC(index);
        // A player who is missing while there is no mapCC falls through both cases, and the
        // display stays as it was.
        if (DisablePlayersUIOverride || (!player && mapCC)) {
            DisableForPlayer(index);
        } else if (player) {
            RedrawForPlayer(index, player);
        }
    }
    // The camera's instance may not exist yet, so the attempt is repeated on later steps. The flag
    // prevents a second subscription.
    if (!cameraSnapInited && CameraParentBehavior::Instance) {
        CameraParentBehavior::Instance->OnCamSnapped.Add(this, &GUIDriver::OnCameraSnapped);
        cameraSnapInited = true;
    }
}

void GUIDriver::RedrawForPlayer(int index, Ref<CharController> playerCC) {
    // Tested here so that it holds for both callers, OnStep and ProcessUtilityButton.
    if (horizontalLines->ActiveSelf()) return DisableForPlayer(index);
    Display(index).Redraw(*playerCC);
}

void GUIDriver::DisableForPlayer(int index) {
    Display(index).Hide();
}

// Switches only the lines; the displays follow at the next redraw.
void GUIDriver::ShowLines(bool set) {
    Instance->horizontalLines->SetActive(set);
}

void GUIDriver::ProcessUtilityButton(int playerID, bool status) {
    if (!Instance || !Persistence::Instance) return;
    const PersDataPtr record = Persistence::GetPData(playerID);
    if (!record || record->charClass != CharClass::Mage) return;
    Instance->Display(playerID).ShowWheel(status);
    const Ref<CharController> player = PlayerSpawnpoint::GetPlayerCC(playerID);
    // Redraws at once instead of waiting for the next step. The override is tested here because
    // RedrawForPlayer does not look at it.
    if (player && !Instance->DisablePlayersUIOverride) Instance->RedrawForPlayer(playerID, player);
}

void GUIDriver::ShowPlayerTip(int type, int id, LocMID mid, const std::string& text) {
    GUIDriver& driver = *Instance;
    Image& bubble = id == 0 ? *driver.screenspaceOvertext : *driver.screenspaceOvertext_P2;
    // A type other than 0 shows bare text: the image components are disabled for both bubbles,
    // while their objects and text children stay.
    if (type != 0) {
        driver.screenspaceOvertext->SetEnabled(false);
        driver.screenspaceOvertext_P2->SetEnabled(false);
    } else if (id == 0 || id == 1) {
        bubble.SetEnabled(true);
    }
    bubble.Object().Child(0)->GetComponent<Text>()->text =
        G::Loc(mid, text, KeyLocalizationType::Remappable, id);
    // Must come before the placing, because PlaceTip skips an inactive bubble.
    bubble.Object().SetActive(true);
    UpdateScreenSpaceUI();
}

void GUIDriver::HidePlayerTip(int id) {
    if (!Instance) return;
    if (id == 0) ShowObject(Instance->screenspaceOvertext, false);
    if (id == 1) ShowObject(Instance->screenspaceOvertext_P2, false);
}

void GUIDriver::UpdateScreenSpaceUI() {
    if (!Instance || !gameCamera) return;
    // With a mapCC there is one character to follow, and only the first bubble is placed.
    if (mapCC) return Instance->PlaceTip(0, mapCC->Object().Position(), PAWN_TIP_OFFSET);
    for (const Ref<CharController>& player : PlayerSpawnpoint::GetCharControllers()) {
        if (!player || !player->GetComponent<PlayerController>()) continue;
        Instance->PlaceTip(player->GetPlayerID(), player->Object().Position(), FIGHTER_TIP_OFFSET);
    }
}

// Subtracting Picture::SIZE.y makes a point at that height 0 and lower points negative. For a
// fighter at x 450 the offset gives 465, but a text 100 wide is held at 500 - 100 = 400. A bubble
// without its image moves left by the icon's width.
void GUIDriver::PlaceTip(int index, const Vec3& world, Vec2 offset) {
    const Image& bubble = index == 0 ? *screenspaceOvertext : *screenspaceOvertext_P2;
    if (!bubble.Object().ActiveSelf()) return;
    const Vec3 point = gameCamera->WorldToScreenPoint(world);
    Vec2 place = Vec2(Round(point.x), Round(point.y) - Picture::SIZE.y) + offset;
    if (!bubble.Enabled()) place.x -= TIP_ICON_WIDTH;
    const float textWidth = bubble.Object().Child(0)->GetComponent<Text>()->PreferredWidth();
    bubble.Transform().SetAnchoredPosition({std::min(place.x, TIP_RIGHT_LIMIT - textWidth), place.y});
}

void GUIDriver::BlinkSound() {
    LevelSettings::PlaySound(Instance->blinkingSwordSound, 1);
}

void GUIDriver::BlinkGoSprite() {
    Instance->StartBlink(false);
}

void GUIDriver::BlinkGoSpriteReverse() {
    Instance->StartBlink(true);
}

void GUIDriver::StartBlink(bool reverse) {
    // exchange returns the old value, so a request during a blink is dropped, whatever its
    // direction. Two at once would be harmful: the second could save the mirrored scale and
    // shifted position as the ones to restore.
    if (!std::exchange(nowBlinking, true)) StartRoutine(Blink(reverse));
}

// Each round waits half a second hidden and half a second shown, so three rounds take about three
// seconds. The mirrored form flips x and moves left; both values are put back at the end, before
// nowBlinking allows another blink.
Routine GUIDriver::Blink(bool reverse) {
    const Vec3 scale = goSprite->Object().LocalScale();
    const float x = goSprite->Transform().AnchoredPosition().x;
    if (reverse) {
        goSprite->Object().SetLocalScale(scale * Vec3(-1, 1, 1));
        goSprite->Transform().SetAnchoredX(x - GO_REVERSE_SHIFT);
    }
    for (int i = 0; i < GO_BLINKS; ++i) {
        co_await WaitSeconds(GO_BLINK_SECONDS);
        goSprite->SetEnabled(true);
        BlinkSound();
        co_await WaitSeconds(GO_BLINK_SECONDS);
        goSprite->SetEnabled(false);
    }
    goSprite->Object().SetLocalScale(scale);
    goSprite->Transform().SetAnchoredX(x);
    nowBlinking = false;
}
