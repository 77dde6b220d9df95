#pragma once

#include <string>
#include <vector>

/// The enemies that the bot sets up in the practice room's eight slots, by kind ("Slave1", "Vererud"...);
/// an empty list keeps the usual mixed eight. Throws for a kind that does not exist or more than eight.
void SetPracticeLineup(const std::vector<std::string>& kinds);

/// Whether the heroes are back in the practice room after an Illusion that the bot set up, where a run of
/// the practice room ends.
bool IsBackFromIllusion();
