#pragma once

#include <optional>

#include "core/save/pers_data.h"
#include "items/perks.h"

/// Does what the main menu does for a new game, short of choosing classes and handing out controllers.
/// Returns player 1's record.
PersData& BeginNewRecord(int players);

/// The perk that the bot would buy next, if it can afford one.
std::optional<Perks> NextPerkToBuy(const PersData& record);

/// Makes a new record into that of a hero who has come to `level`: perks, gear of that tier, and the main
/// road's places on the map and the village's errands that such a hero has left behind.
/// Only for setting up a run that begins in the middle of the story.
void OutfitForLevel(PersData& record, int level);

/// Gives a new Adventure record of this stage what beating the earlier stages' bosses did to each hero: a
/// point of Dov'Ireziz in every branch and the power of each, and only the perks of the levels since the
/// last.
void OutfitForStage(PersData& record, int stage);
