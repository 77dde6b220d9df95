#pragma once

#include <string>

struct PersData;

/// Whether a save can be taken up again where it was made, asked by every Continue in the game. A save that
/// cannot is refused with a notice and kept as it is: a later version of the game may know its place again.
namespace SaveContinuation {

/// Empty when it can; otherwise why not, for the log. A record of another version reads as empty, and one
/// saved in a place that this version has no scene for would load nothing.
std::string WhyNot(const PersData& record);
/// Logs why and tells the player, on the notification line, for this many seconds.
void Refuse(int slot, const PersData& record, float seconds);

}  // namespace SaveContinuation
