/*
 * Turns held keys and stick directions into single presses. Each reading passes every key through
 * the same edge test, so a key held over several readings counts once, at the first.
 */
#include "menus/menu_key_slots.h"

#include "players/my_action_input.h"

void MenuKeySlots::Read(int player, bool alsoBack) {
    const float vertical = MyActionInput::GetVerticalInput(player);
    const float horizontal = MyActionInput::GetHorizontalInput(player);
    AbsorbKey(MMKeys::Enter, MyActionInput::GetKeyDownB(player, MenuKey::Pause));
    AbsorbKey(MMKeys::Up, vertical > 0);
    AbsorbKey(MMKeys::Down, vertical < 0);
    AbsorbKey(MMKeys::Left, horizontal < 0);
    AbsorbKey(MMKeys::Right, horizontal > 0);
    AbsorbKey(MMKeys::Cross, MyActionInput::GetKeyDownB(player, MenuKey::Accept));
    AbsorbKey(MMKeys::Circle, alsoBack || MyActionInput::GetKeyDownB(player, MenuKey::Back));
}

void MenuKeySlots::AbsorbKey(MMKeys key, bool held) {
    const auto slot = static_cast<size_t>(key);
    // Must run before the status is overwritten, as it compares with the previous reading: held,
    // held, released gives true, false, false.
    keysPressed.at(slot) = held && !keysStatuses[slot];
    keysStatuses[slot] = held;
}
