/*
 * Builds the list of rewards from the saved character and the active challenges, and holds back
 * the answer until a timer ends. Populate hides the accept key; PopupTimerEnd shows it and sets
 * acceptInput, which both the key and the button path check.
 */
#include "ui/ui_rewards_popup.h"

#include "core/g.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "items/level_exp.h"
#include "modes/challenges/cgm_challenges.h"
#include "players/keys.h"
#include "players/zub_button.h"

namespace {

constexpr int MISSION_COINS = 30;
constexpr float LINE_PITCH = 12;
constexpr int ACCEPT_BUTTON = 6500;

int CountActive(std::initializer_list<CGMChallenges> challenges) {
    return static_cast<int>(std::ranges::count_if(challenges, LevelSettings::IsChallenge));
}

}  // namespace

void UIRewardsPopup::Describe(TypeInfo<UIRewardsPopup>& type) {
    type.Fields(MEMBER(rewardText), MEMBER(acceptKey), MEMBER(rewardsLine), MEMBER(xpIco), MEMBER(blueIco),
                MEMBER(yellowIco), MEMBER(redIco));
}
REGISTER_COMPONENT(UIRewardsPopup);

void UIRewardsPopup::Populate(LocMID loc, const std::string& txt) {
    using enum CGMChallenges;
    rewardText->text = G::Loc(loc, txt);
    acceptKey->SetActive(false);
    rewardsLine->GetComponent<Text>()->text = std::to_string(MISSION_COINS);
    // The amount is looked up for the level after the current one: a hero at level 4 sees the
    // value for level 5.
    AddLine(LevelExp::GetExpForLvl(Persistence::GetPData(0)->charLevel + 1), xpIco);
    AddLine(CountActive({NoHeal, NoSignatures}), blueIco);
    AddLine(CountActive({EnemiesDoubleTough, Confusion}), yellowIco);
    AddLine(CountActive({Untouchable}), redIco);
}

void UIRewardsPopup::AddLine(int count, const Asset<Sprite>& picture) {
    // A count of zero makes no line and leaves no gap, because addedLines grows only for lines
    // that are made.
    if (count <= 0) return;
    const Ref<GameObject> line = World::Instantiate(rewardsLine, rewardsLine->Parent());
    line->GetComponent<Text>()->text = std::to_string(count);
    line->Child(0)->GetComponent<Image>()->sprite = picture;
    RectTransform& rect = *RectTransform::Of(*line);
    // Offsets are taken from the coin line, which stays first: the added lines sit 12, 24 and 36
    // below it.
    rect.SetAnchoredY(rect.AnchoredPosition().y - LINE_PITCH * static_cast<float>(++addedLines));
}

PopupReturnCode UIRewardsPopup::UserInput(int playerID, MenuKey key) {
    // Only the first player can answer by key.
    return CloseIf(acceptInput && playerID == 0 && key == MenuKey::Accept);
}

PopupReturnCode UIRewardsPopup::ButtonPressed(const ZubEvent& evt) {
    return CloseIf(acceptInput && evt.button->buttonNumber == ACCEPT_BUTTON);
}

void UIRewardsPopup::PopupTimerEnd() {
    acceptInput = true;
    acceptKey->SetActive(true);
}
