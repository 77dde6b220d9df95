/*
 * Keeps one arena run's state alive across scene loads and turns the designed wave strings into
 * lists of enemy templates. OnCreate decides by scene name whether a copy becomes the run's
 * Instance, is dropped, or ends the run. The first copy resolves its waves once through InitStuff;
 * afterwards GetCurrentEnemies and IsEnded read them by CurrentWave.
 */
#include "modes/scalable/arena_persistence.h"

#include <charconv>

#include "core/rules/mode_rules.h"
#include "core/save/persistence.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"

namespace {

// The rolls ask the rules whether a run goes on, and the rules ask here.
const struct ArenaRunProvider {
    // Registered during static initialisation. The lambda reads Instance when it is called, so the
    // answer follows the run as it starts and ends.
    ArenaRunProvider() {
        ModeRules::ProvideArenaRun([] { return static_cast<bool>(ArenaPersistence::Instance); });
    }
} arenaRunProvider;

}  // namespace

void ArenaPersistence::Describe(TypeInfo<ArenaPersistence>& type) {
    type.Fields(MEMBER(ArenaEnemies), MEMBER(EnemyWaves));
}
REGISTER_COMPONENT(ArenaPersistence);

void ArenaPersistence::OnCreate() {
    const bool inArena = Contains(arenaLevels, World::SceneName());
    // Without this return the run's own object would fall through to the Destroy at the bottom.
    if (inArena && Instance.Get() == this) return;
    if (inArena && !Instance) {
        Instance = this;
        World::KeepAcrossLoads(&Object());
        InitStuff();
        return;
    }
    // A later arena scene's copy is never read: the run keeps the state it began with.
    if (!inArena && Instance) World::Destroy(&std::exchange(Instance, nullptr)->Object());
    World::Destroy(&Object());
}

std::optional<int> ArenaPersistence::ParseIndex(std::string_view piece) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!piece.empty() && blank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && blank(piece.back())) piece.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus, so a leading plus is removed first.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
    // The whole piece must be used up: "3x" stops early and is refused, as are an empty piece and
    // a number too large for int.
    if (piece.empty() || error != std::errc{} || end != piece.data() + piece.size()) return std::nullopt;
    return number;
}

std::vector<int> ArenaPersistence::IndicesOf(std::string_view entry) {
    std::vector<int> indices;
    while (true) {
        const size_t comma = entry.find(',');
        // A piece that is no number leaves no gap: "0,x,3" gives 0 and 3.
        if (const std::optional<int> index = ParseIndex(entry.substr(0, comma))) indices.push_back(*index);
        if (comma == std::string_view::npos) return indices;
        entry.remove_prefix(comma + 1);
    }
}

bool ArenaPersistence::CheckIndex(const std::string& entry, int index) const {
    if (index >= 0 && index < static_cast<int>(ArenaEnemies.size())) return true;
    Log::Error("The arena's wave \"{}\" names enemy {}, of {}", entry, index, ArenaEnemies.size());
    return false;
}

void ArenaPersistence::InitStuff() {
    EnemyWavesReal.clear();
    for (const std::string& entry : EnemyWaves) {
        // The wave is added before its indices are checked, so an entry with no usable enemy still
        // yields an empty wave and the positions stay in step with EnemyWaves, which NumWaves
        // counts.
        Objects& wave = EnemyWavesReal.emplace_back();
        for (const int index : IndicesOf(entry))
            if (CheckIndex(entry, index)) wave.push_back(ArenaEnemies[index]);
    }
}

const ArenaPersistence::Objects& ArenaPersistence::GetCurrentEnemies() const {
    // Static, because the function returns a reference that must outlive the call.
    static const Objects none;
    return CurrentWave >= 0 && CurrentWave < static_cast<int>(EnemyWavesReal.size())
               ? EnemyWavesReal[CurrentWave]
               : none;
}

std::string ArenaPersistence::GetRandomArenaLevel() {
    // Entry 0 is the scene between the waves; adding 1 keeps it out of the draw.
    return std::string(arenaLevels.at(1 + Random::Range(0, static_cast<int>(arenaLevels.size()) - 1)));
}

bool ArenaPersistence::IsEnded() const {
    if (Died) return true;
    // The endless arena rolls its waves, so the designed count sets no limit there and only a
    // death ends it.
    if (Persistence::Instance->gameMode == GameMode::Challenges) return false;
    return CurrentWave >= NumWaves();
}

void ArenaPersistence::Validate() const {
    for (const std::string& entry : EnemyWaves)
        for (const int index : IndicesOf(entry)) CheckIndex(entry, index);
}
