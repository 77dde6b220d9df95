/*
 * Both answer labels are rewritten for the given player each time the panel is shown, so no label
 * from an earlier question is left on it.
 */
#include "menus/ui_question_page.h"

#include "engine/ui/text.h"
#include "menus/menu_helpers.h"
#include "players/keys.h"
#include "text/loc_mid.h"

void UIQuestionPage::Describe(TypeInfo<UIQuestionPage>& type) {
    type.Fields(MEMBER(AreYouSurePopup), MEMBER(AreYouSureAccept), MEMBER(AreYouSureDecline));
}

void UIQuestionPage::ShowAreYouSurePopup(int player) {
    AreYouSureAccept->text = MenuText(LocMID::MM_Accept, "{A} - accept", player);
    AreYouSureDecline->text = MenuText(LocMID::MM_Decline, "{B} - decline", player);
    AreYouSurePopup->SetActive(true);
}
