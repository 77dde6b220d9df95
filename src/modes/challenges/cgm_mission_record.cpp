/*
 * Reads the current mission from save variables and writes it back when the party sets out.
 */
#include "modes/challenges/cgm_mission_record.h"

#include "core/save/persistence.h"

CGMMissionRecord CGMMissionRecord::Read() {
    return {.Index = RoundToInt(Persistence::GetVar(VarIndex)),
            .Level = RoundToInt(Persistence::GetVar(VarLevel)),
            .Challenges = static_cast<CGMChallenges>(RoundToInt(Persistence::GetVar(VarChallenges))),
            .Landscape = RoundToInt(Persistence::GetVar(VarLandscape))};
}

void CGMMissionRecord::SetOut(SaveFlags flags) const {
    if (Landscape) Persistence::SetVar(VarLandscape, static_cast<float>(*Landscape));
    Persistence::Instance->Save(flags);
    // Set only after the call to Save, which thus comes while the previous level, challenges and
    // index still stand; just the landscape is set before it.
    Persistence::SetVar(VarLevel, static_cast<float>(Level));
    Persistence::SetVar(VarChallenges, static_cast<float>(ToInt(Challenges)));
    Persistence::SetVar(VarIndex, static_cast<float>(Index));
}
