/*
 * Shows one help page at a time and keeps the bullets, the title and the video clips in step with
 * it. Keys, arrows and page buttons all end in DirectSelect, which sets currentPage and has
 * Refresh redraw. The popup's UserInput wraps the plain one and adds closing.
 */
#include "ui/ui_full_help.h"

#include "core/g.h"
#include "core/misc_utis.h"
#include "core/qarn_resources.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "players/keys.h"
#include "players/zub_button.h"
#include "text/loc_mid.h"
#include "ui/button_numbers.h"
#include "ui/ui_video_clip.h"
#include "ui/widgets.h"

namespace {

constexpr float PAGE_SOUND_VOLUME = 0.1f;
constexpr int PREVIOUS_BUTTON = 0;
constexpr Buttons::Range NEXT_BUTTONS{1, 9};
constexpr Buttons::Range PAGE_BUTTONS{6500, 6599};

}  // namespace

void UIFullHelp::Describe(TypeInfo<UIFullHelp>& type) {
    type.Fields(MEMBER(pages), MEMBER(bullets), MEMBER(activeBullet), MEMBER(inactiveBullet), MEMBER(label),
                MEMBER(labers), MEMBER(labersMID), MEMBER(arrows));
    type.Handlers(MEMBER(OnBtnClick));
}
REGISTER_COMPONENT(UIFullHelp);

void UIFullHelp::Validate() const {
    // The other lists are indexed by page number, so each must be as long as the list of pages.
    const size_t count = pages.size();
    if (count == 0 || bullets.size() != count || labers.size() != count || labersMID.size() != count) {
        Complain("needs pages, and a bullet, a title and a text id for each");
    }
    for (const std::string& name : labersMID) {
        if (!EnumFromName<LocMID>(name)) Complain("'" + name + "' is no text id");
    }
}

void UIFullHelp::OnActivated() {
    for (const Ref<GameObject>& arrow : arrows) arrow->SetActive(HasPointer(0));
    currentPage = 0;
    LayOutBullets();
    Refresh();
}

void UIFullHelp::OnDeactivate() {
    if (currentPageObject) UIVideoClip::StopAll(*currentPageObject);
    // Forgetting the page makes the next Refresh start its clips again, even if the same page is
    // shown.
    currentPageObject = nullptr;
}

void UIFullHelp::LayOutBullets() {
    const int middle = static_cast<int>(bullets.size()) / 2;
    // The model is itself one of the bullets, but its own offset is zero, so it stays put while
    // the loop reads it. With five bullets the middle is 2, and the first lies two widths to its
    // left.
    const RectTransform& model = bullets.at(middle)->Transform();
    for (int i = 0; i < std::ssize(bullets); ++i) {
        bullets[i]->Transform().SetAnchoredPosition(model.AnchoredPosition() +
                                                    model.Size() * Vec2(i - middle, 0));
    }
}

void UIFullHelp::Refresh() {
    for (int i = 0; i < std::ssize(pages); ++i) {
        pages[i]->SetActive(i == currentPage);
        bullets.at(i)->sprite = i == currentPage ? activeBullet : inactiveBullet;
    }
    // Selecting the page already shown leaves its clips running.
    if (currentPageObject != pages.at(currentPage)) {
        // This must come before the assignment, as it stops the clips of the page still held in
        // currentPageObject.
        OnDeactivate();
        currentPageObject = pages[currentPage];
        UIVideoClip::PlayAll(*currentPageObject);
    }
    // A text id that can't be resolved falls back to MM_Empty, with the English title passed
    // along.
    label->text =
        G::Loc(MiscUtis::ToEnum(labersMID.at(currentPage), LocMID::MM_Empty), labers.at(currentPage));
}

void UIFullHelp::UserInput(MenuKey key) {
    const int last = static_cast<int>(pages.size()) - 1;
    // At either end the page is clamped, not wrapped; the sound still plays.
    if (key == MenuKey::Left || key == MenuKey::PrevTab) DirectSelect(std::max(currentPage - 1, 0));
    if (key == MenuKey::Right || key == MenuKey::NextTab) DirectSelect(std::min(currentPage + 1, last));
}

void UIFullHelp::DirectSelect(int sel) {
    if (sel < 0 || sel >= std::ssize(pages)) return;
    currentPage = sel;
    QarnResources::PlaySound(LibSoundEffect::MenuPage, PAGE_SOUND_VOLUME);
    Refresh();
}

void UIFullHelp::OnBtnClick(const ZubEvent& evt) {
    const int number = evt.button->buttonNumber;
    if (number == PREVIOUS_BUTTON) UserInput(MenuKey::Left);
    if (NEXT_BUTTONS.Has(number)) UserInput(MenuKey::Right);
    // The offset from 6500 is the page's index, so 6502 opens the third page. DirectSelect ignores
    // numbers beyond the last page.
    if (PAGE_BUTTONS.Has(number)) DirectSelect(number - PAGE_BUTTONS.first);
}

PopupReturnCode UIFullHelp::UserInput(int playerID, MenuKey key) {
    // Only the first player can turn pages or close the popup.
    if (playerID != 0) return PopupReturnCode::None;
    UserInput(key);
    return CloseIf(key == MenuKey::Accept || key == MenuKey::Back);
}

PopupReturnCode UIFullHelp::ButtonPressed(const ZubEvent& evt) {
    return CloseIf(evt.button->buttonNumber == CLOSE_BUTTON);
}
