#pragma once

#include "core/level_script.h"

class Image;
class Text;
class UIPopup;
enum class MenuKey;
struct ZubEvent;

/// Offers to go on from the last save, on a lower difficulty if wanted, and does so by itself after a while.
class LS_DeathScreen : public LevelScript {
public:
    static void Describe(TypeInfo<LS_DeathScreen>& type);
    void OnStart() override;
    void OnStep() override;

    void UserInput(MenuKey key);
    void OnBtnEnter(const ZubEvent& evt);
    void OnBtnClick(const ZubEvent& evt);
    /// The loading label has been up for a second.
    void Event1();

    /// Whether it asks to be sure of a lower difficulty, and whether going on as before is the line chosen.
    bool IsAsking() const { return popupActive; }
    bool GoesOnAsBefore() const { return selected == CONTINUE_LINE; }

private:
    static constexpr int CONTINUE_LINE = 0, DIFFICULTY_LINE = 1;

    bool HasLine(int line) const;
    void Select(int line);
    void Refresh();
    void Accept();
    void AnswerPopup(bool accepted);
    void Continue();

    Ref<Text> loading;
    /// Content gives the first line the plain colour and the second that of the selected line.
    Ref<Text> ContinueTxt, ContinueCnt, ChangeDiff, ChangeDiffTxt;
    Ref<Image> ptr;
    Ref<UIPopup> myPopup;

    Color actColor, inactColor;
    /// From the marker to the selected line.
    float initialHeightOffset = 0;
    int selected = CONTINUE_LINE;
    /// Just under 20 seconds, so that the count starts at 9.
    float cntdownTimer = 19.99f;
    bool cntdownTimerActive = true;
    bool changeDifficultyEnabled = true;
    bool popupActive = false;
    float popupTimer = 0;
    /// A choice has been made.
    bool inactive = false;
};
