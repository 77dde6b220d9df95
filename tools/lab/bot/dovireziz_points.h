#pragma once

#include <optional>

#include "core/save/pers_data.h"
#include "modes/challenges/cgm.h"

class Bot;

/// The Dov'Ireziz skill that the bot would raise next with the points it holds, if it holds any.
std::optional<CGM::VezidevudaSkills> NextDovirezizSkill(const PersData& record);

/// Works the pause menu's Dov'Ireziz page until the bot's points are spent, going to it from whichever page
/// is shown; returns whether it had something to do there.
bool WorkDovirezizPage(Bot& bot);
