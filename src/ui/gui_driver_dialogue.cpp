/*
 * Runs the choice dialogue and sets the captions. ShowDialogue builds a text row for each option,
 * fits the window around the rows and opens it; keys and pointer then move dialogueSelected, and
 * ChooseOption sends the chosen option's event to the level and closes the window.
 * dialogueOptionsTexts, dialogueOptionsSaved and the row button numbers share one order, so a
 * single index serves all three. PrepareDialogueWindow has to run first, since it finds the window
 * and takes the row colours.
 */
#include "combat_data/data_set.h"
#include "core/dialogue.h"
#include "core/level_events.h"
#include "core/level_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "players/keys.h"
#include "players/zub_button.h"
#include "text/loc_mid.h"
#include "text/localization.h"
#include "text/ui_localize.h"
#include "ui/button_numbers.h"
#include "ui/gui_driver.h"

namespace {

constexpr float MIN_ROW_WIDTH = 160;
constexpr float ROW_PITCH = 20;
constexpr float FIRST_ROW_DROP = 26;
constexpr Vec2 WINDOW_MARGINS{40, 34};
constexpr float INTRO_DROP = 10;
constexpr float INTRO_RULE_GAP = 4;

constexpr float CAPTION_ROOM = 40;
constexpr float TIGHT_LINE_SPACING = 0.7f;

}  // namespace

// Depends on the order of the children: the intro text first, then its image, then the two
// samples. The samples' colours are read before both are destroyed, and at() throws if a sample is
// missing.
void GUIDriver::PrepareDialogueWindow() {
    dialogueOptions = Object().FindDescendant("DialogueOptions");
    dialogueIntroText = dialogueOptions->Child(0)->GetComponent<Text>();
    dialogueIntroImg = dialogueOptions->Child(1)->GetComponent<Image>();
    // After the intro come two sample rows, which only lend their colours; what follows them stays.
    const std::vector<Ref<Text>> texts =
        dialogueOptions->GetComponentsInChildren<Text>(Search::IncludeInactive);
    dialogueActiveColor = texts.at(1)->color;
    dialogueInactiveColor = texts.at(2)->color;
    for (size_t i = 1; i <= 2; ++i) World::Destroy(&texts[i]->Object());
    dialogueOptions->SetActive(false);
}

// An open dialogue is torn down first, or its rows would stay above the new ones. An empty list
// therefore closes the old dialogue and opens nothing. Rows must exist before the layout measures
// them and the refresh colours them.
void GUIDriver::ShowDialogue(const std::vector<DialogueOptionData>& options, const std::string& introtext) {
    GUIDriver& driver = *Instance;
    if (driver.dialogueActive) driver.KillDialogue();
    // Only a choice closes the menu, so an empty one would be a trap.
    if (options.empty()) return;
    LevelSettings::EnableMouseCursor(true, 0);
    driver.dialogueActive = true;
    driver.dialogueSelected = 0;
    driver.dialogueOptionsSaved = options;
    for (const DialogueOptionData& option : options) driver.AddDialogueRow(option);
    driver.LayOutDialogue(introtext);
    driver.ShowAnsweringKey();
    driver.RefreshDialogue();
    driver.dialogueOptions->SetActive(true);
    ZubButton::Reinitialize();
}

// The prompt under the window names the key of the player whose answer is awaited.
void GUIDriver::ShowAnsweringKey() {
    const Ref<GameObject> prompt = dialogueOptions->FindDescendant("Prompt");
    if (!prompt) return;
    const Ref<UILocalize> label = prompt->GetComponent<UILocalize>();
    if (!label) return;
    label->specificPlayer = CurrentDlgHandler;
    label->UpdateLanguage();
}

void GUIDriver::AddDialogueRow(const DialogueOptionData& option) {
    const Ref<GameObject> row = World::Instantiate(DialogueOptionTextPrefab, dialogueOptions);
    const Ref<Text> text = row->GetComponent<Text>();
    // MM_Override means that the option's own text is shown as it stands, without a lookup.
    text->text = option.mid == LocMID::MM_Override ? option.txt : Localization::GLS(option.mid, option.txt);
    // A row keeps the room of its trailing blanks, where a menu may put a picture after the words.
    text->Transform().SetWidth(text->PreferredWidthWithBlanks());
    const Ref<ZubButton> button = row->GetComponent<ZubButton>();
    // The count is taken before push_back, so the third row gets first + 2, and a click on it
    // turns back into index 2.
    button->buttonNumber = Buttons::DIALOGUE_OPTIONS.first + static_cast<int>(dialogueOptionsTexts.size());
    button->objToReceiveEvent = &Object();
    dialogueOptionsTexts.push_back(text);
}

// Works down from the top, with y growing more negative. Without an intro, three rows sit at -26,
// -46 and -66, and the window is 60 + 34 = 94 high. An intro 30 high makes the drop 40, which puts
// the image at -44 and the first row at -66.
void GUIDriver::LayOutDialogue(const std::string& introtext) {
    float width = MIN_ROW_WIDTH;
    for (const Ref<Text>& row : dialogueOptionsTexts)
        width = std::max(width, row->PreferredWidthWithBlanks());
    // The intro wraps at the window's width, so that comes before the height.
    const Ref<RectTransform> window = RectTransform::Of(*dialogueOptions);
    window->SetWidth(width + WINDOW_MARGINS.x);

    const bool hasIntro = !introtext.empty();
    dialogueIntroText->text = introtext;
    dialogueIntroText->SetEnabled(hasIntro);
    dialogueIntroImg->SetEnabled(hasIntro);
    float drop = hasIntro ? INTRO_DROP + dialogueIntroText->PreferredHeight() : 0;
    dialogueIntroImg->Transform().SetAnchoredY(-drop - INTRO_RULE_GAP);

    for (const Ref<Text>& row : dialogueOptionsTexts) {
        row->Transform().SetAnchoredPosition({0, -drop - FIRST_ROW_DROP});
        drop += ROW_PITCH;
    }
    window->SetHeight(drop + WINDOW_MARGINS.y);
}

bool GUIDriver::IsDialogueActive() {
    return Instance && Instance->dialogueActive;
}

void GUIDriver::RefreshDialogue() {
    for (int i = 0; i < std::ssize(dialogueOptionsTexts); ++i) {
        dialogueOptionsTexts[i]->color = i == dialogueSelected ? dialogueActiveColor : dialogueInactiveColor;
    }
}

// Both lists are emptied together to keep their indices matched. A row may already be gone, hence
// the test before destroying it.
void GUIDriver::KillDialogue() {
    LevelSettings::EnableMouseCursor(false);
    for (const Ref<Text>& row : dialogueOptionsTexts) {
        if (row) World::Destroy(&row->Object());
    }
    dialogueOptionsTexts.clear();
    dialogueOptionsSaved.clear();
    dialogueOptions->SetActive(false);
    dialogueActive = false;
}

void GUIDriver::DialogueKey(MenuKey key) {
    if (key == MenuKey::Accept) return ChooseOption(dialogueSelected);
    const int count = static_cast<int>(dialogueOptionsSaved.size());
    // Adding count keeps the left side from going negative: with three options, Up from 0 gives (0
    // + 3 - 1) % 3 = 2. The count is not zero here, as ShowDialogue opens no empty dialogue.
    if (key == MenuKey::Up) dialogueSelected = (dialogueSelected + count - 1) % count;
    if (key == MenuKey::Down) dialogueSelected = (dialogueSelected + 1) % count;
    RefreshDialogue();
}

// Checks only the upper bound; callers subtract the first button number after testing the range,
// so the option is not negative.
bool GUIDriver::MayChoose(int player, int option) const {
    return dialogueActive && player == CurrentDlgHandler && option < std::ssize(dialogueOptionsSaved);
}

void GUIDriver::ChooseOption(int option) {
    // The event's name is read from the saved options, which KillDialogue clears, so the sending
    // comes first.
    SendToLevel(EventName(dialogueOptionsSaved.at(option).evtCallback, "DlgEvent"));
    KillDialogue();
}

void GUIDriver::SetCaptions(const std::string& txt, HeroesEnum hero) {
    Text& captions = *Instance->Captions;
    captions.text = txt;
    // Normal spacing is restored before measuring, or a tight caption before this one would
    // falsify the height.
    captions.lineSpacing = 1;
    if (captions.PreferredHeight() > CAPTION_ROOM) captions.lineSpacing = TIGHT_LINE_SPACING;
    captions.SetEnabled(!txt.empty());

    const bool speaks = !txt.empty() && hero != HeroesEnum::None;
    Image& portrait = *Instance->CaptionsAvatar;
    portrait.SetSprite(speaks ? std::string(DataSet::GetHeroAvatar(hero).icon) : "");
    // Follows the sprite, so an empty caption, no speaker or an icon that gives no sprite hides
    // the portrait.
    portrait.SetEnabled(static_cast<bool>(portrait.sprite));
}
