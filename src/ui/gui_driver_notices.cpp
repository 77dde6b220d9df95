/*
 * Shows the hint bubbles, the loading screen with its tip, and the banner for a completed level.
 * Texts are looked up through G::Loc when they are set; the loading tip's id and text are also
 * kept, so that RewordLoadingTip can look them up again later. The banner clears hints and player
 * tips before it is filled.
 */
#include "core/g.h"
#include "core/save/persistence.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"
#include "ui/widgets.h"

namespace {

constexpr float MAX_HINT_WIDTH = 200;
constexpr float HINT_MARGINS = 15;

}  // namespace

void GUIDriver::ShowHint(LocMID mid, const std::string& txt, const std::vector<int>& players) {
    if (players.empty()) {
        // An empty list means everyone who plays. The second call gets a filled list, so it goes
        // no deeper.
        return ShowHint(mid, txt, Persistence::GetNumPlayers() > 1 ? std::vector{0, 1} : std::vector{0});
    }
    for (const int player : players) {
        if (player != 0 && player != 1) continue;
        Image& bubble = player == 0 ? *Instance->Player1Hint : *Instance->Player2Hint;
        bubble.Object().SetActive(true);
        Text& text = *bubble.Object().GetComponentInChildren<Text>();
        text.text = G::Loc(mid, txt, KeyLocalizationType::Remappable, player);
        // A text 150 wide gives a bubble of 165, while one of 320 is capped at 200 and gives 215.
        bubble.Transform().SetWidth(std::min(MAX_HINT_WIDTH, text.PreferredWidth()) + HINT_MARGINS);
    }
}

void GUIDriver::HideHint(int id) {
    ShowObject(id == 0 ? Instance->Player1Hint : Instance->Player2Hint, false);
}

void GUIDriver::HideHints() {
    HideHint(0);
    HideHint(1);
}

void GUIDriver::ShowLoading(bool status, const std::string& tip, LocMID mid) {
    if (status) {
        // Stored before the rewording, which reads only these two fields. Hiding leaves them
        // unchanged.
        Instance->shownTipId = mid;
        Instance->shownTip = tip;
        RewordLoadingTip();
    }
    Instance->LoadingMenu->SetActive(status);
}

void GUIDriver::RewordLoadingTip() {
    if (!Instance || !Instance->LoadingTip) return;
    Instance->LoadingTip->text = G::Loc(Instance->shownTipId, Instance->shownTip);
}

void GUIDriver::ShowLevelCompleted(bool status, int expGained, int healthExp, int shieldsExp) {
    Instance->LevelCompletedText->SetActive(status);
    // Hiding the banner ends here; hints and tips that it removed are not brought back.
    if (!status) return;
    // The banner takes the top of the screen, where the bubbles would lie under it; they have had their say.
    HideHints();
    HidePlayerTip(0);
    HidePlayerTip(1);
    // Amounts of zero or less add no line. With 120, 30 and 0 the result is "Gained 120 XP" and,
    // below it, " + 30 XP for remaining health", in the fallback wording.
    std::string lines;
    if (expGained > 0) {
        lines = fmt::format("{} {} {}", G::Loc(LocMID::MM_UI_Gained, "Gained"), expGained,
                            G::Loc(LocMID::MM_UI_XP, "XP"));
    }
    if (healthExp > 0) {
        lines +=
            fmt::format("\n + {} {}", healthExp, G::Loc(LocMID::MM_UI_RemHealth, "XP for remaining health"));
    }
    if (shieldsExp > 0) {
        lines += fmt::format("\n + {} {}", shieldsExp,
                             G::Loc(LocMID::MM_UI_RemShields, "XP for remaining shields"));
    }
    Instance->LevelCompletedText->Child(0)->GetComponent<Text>()->text = lines;
}
