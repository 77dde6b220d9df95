/*
 * Keeps the panel's own active state as the one record of whether a question is open, so showing,
 * hiding and asking cannot disagree.
 */
#pragma once

#include "menus/ui_pause_menu.h"

class Text;

/// A pause page with an are-you-sure panel.
class UIQuestionPage : public UIPauseMenu {
public:
    static void Describe(TypeInfo<UIQuestionPage>& type);

    bool IsAsking() const { return AreYouSurePopup->ActiveSelf(); }

protected:
    void ShowAreYouSurePopup(int player);
    void HideAreYouSurePopup() { AreYouSurePopup->SetActive(false); }

private:
    Ref<GameObject> AreYouSurePopup;
    Ref<Text> AreYouSureAccept, AreYouSureDecline;
};
