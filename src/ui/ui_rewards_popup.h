#pragma once

#include "ui/ui_custom_popup.h"

class Sprite;
class Text;
enum class LocMID : int;

/// Lists what a finished mission has earned. The mission itself hands the rewards out.
class UIRewardsPopup : public UICustomPopup {
public:
    Ref<Text> rewardText;
    Ref<GameObject> acceptKey;
    /// The line of coins and the model of the others: a text whose first child is its picture.
    Ref<GameObject> rewardsLine;
    Asset<Sprite> xpIco, blueIco, yellowIco, redIco;

    static void Describe(TypeInfo<UIRewardsPopup>& type);
    void OnEnable() override { acceptInput = false; }

    /// Once, before it is opened.
    void Populate(LocMID loc, const std::string& txt);

    PopupReturnCode UserInput(int playerID, MenuKey key) override;
    PopupReturnCode ButtonPressed(const ZubEvent& evt) override;
    void PopupTimerEnd() override;

private:
    void AddLine(int count, const Asset<Sprite>& picture);

    bool acceptInput = false;
    int addedLines = 0;
};
