/*
 * Lets a player change a few options during the game. Keys move the selection or alter the
 * selected value, which is applied at once, and RefreshEverything then rewrites the rows from the
 * current values.
 */
#include "ui/ui_options_ingame.h"

#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "engine/ui/text.h"
#include "menus/menu_helpers.h"
#include "players/keys.h"
#include "ui/option_rows.h"

namespace {

constexpr float SOUND_VOLUME = 0.1f;

// The rows are a consecutive run of OptionRow that starts at GameSpeed, so their order on screen
// must follow that enumeration.
OptionRow RowAt(int position) {
    return static_cast<OptionRow>(ToInt(OptionRow::GameSpeed) + position);
}

}  // namespace

void UIOptionsIngame::Describe(TypeInfo<UIOptionsIngame>& type) {
    type.Fields(MEMBER(options), MEMBER(values), MEMBER(inactiveColor), MEMBER(activeColor));
}
REGISTER_COMPONENT(UIOptionsIngame);

void UIOptionsIngame::UserInput(MenuKey key) {
    if (key == MenuKey::Up || key == MenuKey::Down) {
        QarnResources::PlaySound(LibSoundEffect::MenuMoveLight, SOUND_VOLUME);
        menuPosition = Wrapped(menuPosition + (key == MenuKey::Up ? -1 : 1), ROWS);
    } else if (key == MenuKey::Left || key == MenuKey::Right) {
        QarnResources::PlaySound(LibSoundEffect::MenuPage, SOUND_VOLUME);
        OptionRows::Change(RowAt(menuPosition), key == MenuKey::Left ? -1 : 1);
        // Change comes first, so that the new value is the one applied.
        Persistence::Instance->ApplyOptions();
    }
    RefreshEverything();
}

void UIOptionsIngame::DirectSelect(int sel) {
    // A position outside the list leaves the selection as it was.
    if (sel < 0 || sel >= ROWS) return;
    menuPosition = sel;
    RefreshEverything();
}

void UIOptionsIngame::RefreshEverything() {
    // Both lists need an entry for each of the ROWS rows.
    for (int row = 0; row < ROWS; ++row) {
        options[row]->color = values[row]->color = row == menuPosition ? activeColor : inactiveColor;
        values[row]->text = OptionRows::ValueOf(RowAt(row));
    }
}
