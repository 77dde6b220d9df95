#include "lab/bot/routes/practice_route.h"

#include <optional>

#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/scene_fact_names.h"
#include "core/scene_facts.h"
#include "lab/bot/route.h"
#include "modes/scalable/practice/ls_simulacrum.h"

namespace {

/// The level of every fight the bot sets up.
constexpr int PRACTICE_LEVEL = 100;
constexpr int FIRST_ENEMY_ROW = 3;
constexpr int SLOTS = LS_Simulacrum::SLOTS;

/// A mix of the Empire's foot, its knights and the Zuzodi: a fair fight at the heroes' level.
const std::vector<std::string> USUAL_LINEUP = {"Slave1",    "Sailor",  "InfantLow", "Archer",
                                               "Shieldman", "Footman", "Crawler",   "ZuzodiWarrior"};

std::array<int, SLOTS> lineup{};
/// The scene load in which the bot's Illusion began, or none yet.
std::optional<int> illusionLoad;

int IndexOf(const std::string& kind) {
    const auto& kinds = LS_Simulacrum::npcsRoll;
    for (size_t i = 1; i < kinds.size(); ++i)
        if (EnumName(kinds[i]) == kind) return static_cast<int>(i);
    throw std::runtime_error(fmt::format("no enemy kind is called '{}'", kind));
}

const SceneFacts* Room() {
    return SceneFacts::OfScene();
}

/// The kind set up in a slot, by its place in the room's list.
int KindIn(const SceneFacts& room, int slot) {
    return room.Count(fmt::format("{}{}", Fact::Slot, slot));
}

/// Walks up to the altar, sets up the fight on the grid with the menu keys alone, and then fights it.
class PracticeRoute : public Route {
public:
    ~PracticeRoute() override {
        if (!started) return;
        fmt::print("the Illusion ends: {}\n", heroFell ? "a hero has fallen" : "every enemy is down");
        std::fflush(stdout);
    }

private:
    void Play(Bot& bot) override {
        const SceneFacts* room = Room();
        if (started && bot.Hero() && bot.Hero()->IsDead()) heroFell = true;
        if (!room || started || bot.player != 0 || !bot.Hero()) return Route::Play(bot);
        for (const Ref<ActiveObject>& altar : World::FindComponents<ActiveObject>())
            if (altar->EventOnActivate == "StartIllusionEvent") bot.Use(*altar);
    }

    bool WorkInterrupter(Bot& bot) override {
        const SceneFacts* room = Room();
        if (!room || bot.player != room->Count(Fact::Player)) return room != nullptr;
        bot.pad.Tap(NextKey(*room));
        return true;
    }

    /// The one key that brings the grid a step nearer to the fight wanted.
    PadElement NextKey(const SceneFacts& room) {
        const int row = room.Count(Fact::Row);
        const int level = room.Count(Fact::Level);
        if (level != PRACTICE_LEVEL) {
            if (row != 0) return PadElement::DPadUp;
            const int missing = PRACTICE_LEVEL - level;
            if (std::abs(missing) >= 10)
                return missing > 0 ? PadElement::RightShoulder : PadElement::LeftShoulder;
            return missing > 0 ? PadElement::DPadRight : PadElement::DPadLeft;
        }
        for (int slot = 0; slot < SLOTS; ++slot) {
            const int kind = KindIn(room, slot);
            if (kind == lineup.at(slot)) continue;
            const int wantedRow = FIRST_ENEMY_ROW + slot % 4;
            const int wantedColumn = slot < 4 ? 0 : 2;
            if (row != wantedRow) return row < wantedRow ? PadElement::DPadDown : PadElement::DPadUp;
            const int column = room.Count(Fact::GridColumn);
            if (column != wantedColumn)
                return column < wantedColumn ? PadElement::DPadRight : PadElement::DPadLeft;
            // The slot's kinds go round in a ring: the shorter way round.
            const int kinds = static_cast<int>(LS_Simulacrum::npcsRoll.size());
            const int ahead = (lineup.at(slot) - kind + kinds) % kinds;
            return ahead <= kinds / 2 ? PadElement::A : PadElement::B;
        }
        if (row != LS_Simulacrum::START_ROW)
            return row < LS_Simulacrum::START_ROW ? PadElement::DPadDown : PadElement::DPadUp;
        if (!started) Announce(room);
        started = true;
        illusionLoad = World::SceneLoadCount();
        return PadElement::A;
    }

    static void Announce(const SceneFacts& room) {
        std::vector<std::string_view> kinds;
        for (int slot = 0; slot < SLOTS; ++slot) {
            const int kind = KindIn(room, slot);
            if (kind != 0) kinds.push_back(EnumName(LS_Simulacrum::npcsRoll.at(kind)));
        }
        fmt::print("an Illusion at level {}: {}\n", room.Count(Fact::Level), fmt::join(kinds, " "));
        std::fflush(stdout);
    }

    bool started = false;
    bool heroFell = false;
};

const RouteRegistration<PracticeRoute> registration("Simulacrum");

}  // namespace

void SetPracticeLineup(const std::vector<std::string>& kinds) {
    const std::vector<std::string>& chosen = kinds.empty() ? USUAL_LINEUP : kinds;
    if (chosen.size() > SLOTS) throw std::runtime_error("the practice room has eight enemy slots");
    illusionLoad.reset();
    lineup.fill(0);
    for (size_t slot = 0; slot < chosen.size(); ++slot) lineup.at(slot) = IndexOf(chosen[slot]);
}

bool IsBackFromIllusion() {
    return illusionLoad && World::SceneLoadCount() != *illusionLoad && World::SceneName() == "Simulacrum";
}
