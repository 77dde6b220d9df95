/*
 * Keeps one pointer to rules per game mode, and falls back to the story's rules for a mode without
 * any.
 */
#include "core/rules/mode_rules.h"

#include <array>

#include "core/save/persistence.h"

namespace {

constexpr auto NUM_MODES = static_cast<size_t>(GameMode::NUM);

// Filled during start-up and never changed after.
constinit std::array<const ModeRules*, NUM_MODES> provided{};
using RunGoes = bool (*)();
// Constant initialisation ensures that a provider running during start-up is not overwritten by a
// later initialiser.
constinit RunGoes arenaRunGoes = nullptr;

}  // namespace

const ModeRules& ModeRules::Current() {
    static const ModeRules story{};
    const ModeRules* rules = provided.at(static_cast<size_t>(Persistence::Mode()));
    return rules ? *rules : story;
}

ModeRules::Provider::Provider(GameMode mode, const ModeRules& rules) {
    // Only the address is kept, so the rules must live as long as the process.
    provided.at(static_cast<size_t>(mode)) = &rules;
}

bool ModeRules::ArenaRunGoes() {
    return arenaRunGoes && arenaRunGoes();
}

void ModeRules::ProvideArenaRun(bool (*goes)()) {
    arenaRunGoes = goes;
}
