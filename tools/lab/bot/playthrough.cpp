#include "lab/bot/playthrough.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "ai/ai_controller.h"
#include "ai/ai_game_manager.h"
#include "camera_fx/camera_parent_behavior.h"
#include "core/level_script.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/save/persistence.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/render/rendering.h"
#include "engine/resources/content.h"
#include "engine/resources/content_node.h"
#include "lab/bot/outfit.h"
#include "lab/bot/routes/practice_route.h"
#include "modes/challenges/cgm.h"
#include "modes/challenges/cgm_mission_record.h"
#include "modes/challenges/cgm_missions_database.h"
#include "modes/challenges/scalable_enemy.h"
#include "modes/scalable/arena_persistence.h"
#include "modes/scalable/random_level_object.h"
#include "players/my_action_input.h"
#include "text/localization.h"

namespace {

constexpr int SECOND = 60;
constexpr int LONGEST_STANDSTILL = 150 * SECOND;
constexpr int LONGEST_VISIT = 25 * 60 * SECOND;
constexpr int MOST_DEATHS = 25;
constexpr std::string_view DEATH_SCREEN = "DeathScreen";

constexpr std::string_view CAMP = "ZeruCampLevel";
/// What the main menu gives each hero of a new Adventure.
constexpr int ADVENTURE_COINS_PER_PLAYER = 200;

GameChoice ChoiceOf(const Playthrough::Options& options) {
    const auto second =
        static_cast<CharClass>((ToInt(options.charClass) + 1) % (ToInt(CharClass::Archer) + 1));
    return {options.difficulty, options.players, {options.charClass, second}, options.resume,
            options.russian,    options.mode,    options.fromStory,           options.leaveGear};
}

int CurrentStage() {
    return RoundToInt(Persistence::GetVar(CGM::VarStage));
}

bool IsOnlyWatching() {
    return LevelSettings::IsScriptActive() || World::SceneName() == "IntroCutscene";
}

constexpr std::string_view MAIN_MENU = "MainMenuScene";
constexpr std::string_view WAREHOUSE = "ArenaWarehouse";
constexpr std::string_view PRACTICE_ROOM = "Simulacrum";

/// The mode whose road a scene lies on; nothing for those that any run may pass, as the menus.
std::optional<Playthrough::Mode> ModeOf(const std::string& scene) {
    using enum Playthrough::Mode;
    if (scene == "LangSelect" || scene == MAIN_MENU || scene == DEATH_SCREEN) return std::nullopt;
    if (scene == CAMP || Playthrough::IsMission(scene)) return Adventure;
    if (scene == WAREHOUSE) return Endless;
    if (std::ranges::find(ArenaPersistence::arenaLevels, scene) != ArenaPersistence::arenaLevels.end())
        return Arena;
    if (scene == PRACTICE_ROOM) return Practice;
    return Story;
}

/// The scenes that the scenes' files name, told apart by whether they are named under a key that speaks of
/// a background, as `BackgroundLevelPath` or a random camp's `backgrounds`, or under any other.
struct SceneNames {
    std::set<std::string> scenes;
    std::set<std::string> backgrounds;
    std::set<std::string> others;

    void Collect(const ContentNode& node, bool background) {
        if (node.IsScalar() && scenes.contains(node.Text()))
            (background ? backgrounds : others).insert(node.Text());
        if (node.IsList()) {
            for (const ContentNode& item : node.Items()) Collect(item, background);
        } else if (node.IsMap()) {
            for (const ContentNode& entry : node.Entries())
                Collect(entry, background || SpeaksOfBackground(entry));
        }
    }

    static bool SpeaksOfBackground(const ContentNode& entry) {
        std::string key = entry.Key();
        std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
        return key.find("background") != std::string::npos;
    }
};

/// A scene that some scene names as its background and none names for anything else is only ever loaded
/// behind another one: no road comes to it.
bool IsBackgroundOnly(const std::string& scene) {
    SceneNames names;
    const std::vector<std::string> all = Content::List("scenes");
    names.scenes.insert(all.begin(), all.end());
    for (const std::string& name : all) names.Collect(Content::Load("scenes", name), false);
    return names.backgrounds.contains(scene) && !names.others.contains(scene);
}

std::string_view NameOf(Playthrough::Mode mode) {
    constexpr std::array<std::string_view, 5> NAMES{"the story", "Adventure Mode", "the arena",
                                                    "the endless arena", "the practice room"};
    return NAMES.at(ToInt(mode));
}

}  // namespace

Playthrough::Playthrough(Options given) : options(std::move(given)), menus(ChoiceOf(options)) {
    Random::Seed(options.seed);
    SetPracticeLineup(options.enemies);
    for (int player = 0; player < options.players; ++player) bots.emplace_back(player, options.seed);
    if (options.from.empty()) {
        World::LoadSceneNow("LangSelect");
    } else {
        BeginInTheMiddle();
    }
}

/// Does what the main menu would, for heroes who have come this far.
void Playthrough::BeginInTheMiddle() {
    BeginNewRecord(options.players).difficulty = options.difficulty;
    Persistence::Instance->currentSlot = 0;
    if (options.russian) {
        Persistence::Instance->gameOptions.Language = static_cast<int>(Localization::Lang::RU);
        Persistence::Instance->ApplyOptions();
    }
    MyActionInput::ResetInputControllers();
    // A mission is only ever played in Adventure Mode.
    if (IsMission(options.from)) options.mode = Mode::Adventure;
    // Before the outfit: the Adventure's gear is rolled for its scaled world, and armour of the story's
    // kind would leave a hero there with a single life multiplier.
    if (options.mode == Mode::Adventure) Persistence::Instance->gameMode = GameMode::Challenges;
    for (Bot& bot : bots) {
        PersData& record = *Persistence::GetPData(bot.player);
        record.SetClass(ChoiceOf(options).classes.at(bot.player));
        OutfitForLevel(record, options.level);
        MyActionInput::AssignGamepadToPlayer(Input::Player(bot.player), *Input::FindPad(bot.pad.Id()));
    }
    // A mission is only ever played in Adventure Mode.
    if (IsMission(options.from)) options.mode = Mode::Adventure;
    // A story played to its end becomes an Adventure in the main menu, as a player's does; so its end is
    // written to the player's slots rather than to the developers' profile.
    if (options.fromStory) Persistence::Instance->debugMode = false;
    if (options.mode == Mode::Adventure && !options.fromStory) {
        BeginAdventure();
        // Counted from here: a run begun at a stage boss closes its stage before it ever sees the camp.
        firstStage = CurrentStage();
    }
    World::LoadScene(options.from);
}

// A hero who has come to a level in the Adventure is in the stage whose cap it is, or the one it is in:
// at 60 the first stage's boss is still to be beaten.
void Playthrough::BeginAdventure() {
    Persistence& hub = *Persistence::Instance;
    hub.gameMode = GameMode::Challenges;
    // The stage comes from the record, as for a player, not from the level as on the developers' profile.
    hub.debugMode = false;
    PersData& record = *hub.data;
    CGM::ProcessNewlyCreatedSlot(record);
    const int level = std::max(record.charLevel, CGM::LEVELS_PER_STAGE);
    const int stage = std::max(1, (level - 1) / CGM::LEVELS_PER_STAGE);
    record.SetVar(CGM::VarStage, static_cast<float>(stage));
    OutfitForStage(record, stage);
    record.coins = options.players * ADVENTURE_COINS_PER_PLAYER;
    // A mission begun here goes back to the camp when it is lost, as one begun from the board does.
    const SaveFlags flags = SaveFlags::DontSaveScene | SaveFlags::AdvSave;
    if (IsMission(options.from)) return SetOutOnMission(level, flags);
    hub.Save(flags);
}

// With the challenges asked for, or else drawn from the seed, each one in two; a random camp in the
// landscape asked for, or else drawn, as the board does when it offers the mission.
void Playthrough::SetOutOnMission(int level, SaveFlags flags) {
    int challenges = std::max(options.challenges, 0);
    for (int bit = 0; bit < NUM_CGM_CHALLENGES && options.challenges < 0; ++bit) {
        if (Random::Range(0, 2) == 0) continue;
        challenges |= 1 << bit;
    }
    const auto& catalogue = CGMMissionsDatabase::All();
    const auto entry = std::ranges::find(catalogue, options.from, &CGMMission::Levelname);
    CGMMissionRecord mission{
        .Index = entry == catalogue.end() ? 0 : static_cast<int>(entry - catalogue.begin()),
        .Level = level,
        .Challenges = static_cast<CGMChallenges>(challenges)};
    if (IsRandomCamp(options.from))
        mission.Landscape = options.landscape >= 0 ? options.landscape : Random::Range(0, BIOME_COUNT);
    mission.SetOut(flags);
    PrintMission(options.from);
}

// What the mission was set out with: a lost boss fight reads differently with ten times the damage taken.
void Playthrough::PrintMission(const std::string& scene) {
    const CGMMissionRecord mission = CGMMissionRecord::Read();
    std::vector<std::string_view> names;
    for (int bit = 0; bit < NUM_CGM_CHALLENGES; ++bit) {
        const auto challenge = static_cast<CGMChallenges>(1 << bit);
        if (HasFlag(mission.Challenges, challenge)) names.push_back(EnumName(challenge));
    }
    fmt::print("{} at level {}, challenges: {}\n", scene, mission.Level, fmt::join(names, " "));
    std::fflush(stdout);
}

bool Playthrough::IsRandomCamp(const std::string& scene) {
    const auto random = [&](const CGMMission& mission) {
        return mission.Levelname == scene && mission.Kind != CGMMissionKind::Fixed;
    };
    return std::ranges::any_of(CGMMissionsDatabase::All(), random);
}

bool Playthrough::IsMission(const std::string& scene) {
    const auto named = [&](const CGMMission& mission) { return mission.Levelname == scene; };
    return std::ranges::any_of(CGMMissionsDatabase::All(), named) ||
           std::ranges::any_of(CGMMissionsDatabase::Bosses(), named);
}

std::string Playthrough::WhyOutOfReach(Mode mode, bool fromStory, const std::string& scene) {
    if (!World::SceneExists(scene)) return fmt::format("there is no scene called {}", scene);
    if (IsBackgroundOnly(scene))
        return fmt::format("{} is only ever a background behind another scene", scene);
    const std::optional<Mode> owner = ModeOf(scene);
    // The endless arena plays the arena's scenes too, after its warehouse.
    const bool passes = !owner || owner == mode || (owner == Mode::Arena && mode == Mode::Endless) ||
                        (owner == Mode::Story && mode == Mode::Adventure && fromStory);
    if (passes) return {};
    return fmt::format("{} never comes to {}, a scene of {}", NameOf(mode), scene, NameOf(*owner));
}

bool Playthrough::Run() {
    while (!IsOver()) {
        PressButtons();
        World::RunFrame();
        Observe();
        if (onFrame) onFrame();
        failure = Diagnose();
        if (!failure.empty()) return false;
        if (options.waves > 0 && ArenaPersistence::Instance &&
            ArenaPersistence::Instance->CurrentWave >= options.waves)
            return true;
    }
    return true;
}

int Playthrough::StagesBeaten() const {
    return firstStage < 1 ? 0 : CurrentStage() - firstStage;
}

bool Playthrough::IsOver() const {
    if (options.waves > 0 && ArenaPersistence::Instance &&
        ArenaPersistence::Instance->CurrentWave >= options.waves)
        return true;
    // The room comes back after its Illusion, so its first arrival is no end.
    if (options.mode == Mode::Practice && options.until == "Simulacrum") return IsBackFromIllusion();
    if (World::SceneName() != options.until || !options.via.empty()) return false;
    // A run may end in the scene that it began in, so that one does not count.
    if (options.mode == Mode::Adventure && (options.missions > 0 || options.stages > 0))
        return missionsPlayed >= options.missions && StagesBeaten() >= options.stages;
    if (visits.size() < 2) return false;
    // A mode of the arena begun from the main menu ends there too, so the first visit to it does not count.
    if (options.mode == Mode::Story || options.mode == Mode::Adventure) return true;
    return std::ranges::any_of(visits, [](const Visit& visit) {
        return visit.scene != "LangSelect" && visit.scene != "MainMenuScene";
    });
}

void Playthrough::PressButtons() {
    for (Bot& bot : bots) {
        if (route && !menus.Work(bot, *route)) {
            if (!LevelSettings::IsScriptActive()) route->Play(bot);
            if (options.skip && bot.player == 0 && IsOnlyWatching()) bot.pad.Tap(PadElement::Start);
        }
        bot.pad.Commit(LevelSettings::IsSwapmode());
    }
}

void Playthrough::NoteSceneChange() {
    sceneLoads = World::SceneLoadCount();
    route = Route::For(World::SceneName());
    // A place taken up again after the death screen is the same visit, and still counts as one.
    const bool retrying = std::exchange(previousScene, World::SceneName()) == DEATH_SCREEN;
    if (!retrying && !options.via.empty() && options.via.front() == World::SceneName())
        options.via.erase(options.via.begin());
    route->destination = options.via.empty() ? options.until : options.via.front();
    seen.clear();
    framesInScene = 0;

    if (!visits.empty() && World::SceneName() == CAMP && IsMission(visits.back().scene)) ++missionsPlayed;
    if (World::SceneName() == CAMP && firstStage < 1) firstStage = CurrentStage();
    if (!visits.empty() && visits.back().scene == CAMP && IsMission(World::SceneName()))
        PrintMission(World::SceneName());

    // Dying and trying again is part of the same visit.
    if (!visits.empty() && World::SceneName() == DEATH_SCREEN) ++visits.back().deaths;
    if (!visits.empty() && (World::SceneName() == DEATH_SCREEN || World::SceneName() == visits.back().scene))
        return;
    if (!visits.empty() && onVisitEnded) onVisitEnded(visits.back());
    visits.push_back({World::SceneName()});
    if (IsRandomCamp(World::SceneName())) {
        fmt::print("{} in landscape {}\n", World::SceneName(),
                   CGMMissionRecord::Read().Landscape.value_or(0));
        std::fflush(stdout);
    }
}

void Playthrough::Observe() {
    if (World::SceneLoadCount() != sceneLoads) NoteSceneChange();
    Visit& visit = visits.back();
    visit.seconds += Clock::FRAME;
    if (Persistence::Instance) {
        visit.level = Persistence::GetPData(0)->charLevel;
        const PersDataPtr partner = Persistence::GetPData(1);
        visit.partnerLevel = partner && Persistence::GetNumPlayers() > 1 ? partner->charLevel : 0;
    }
    const bool defeated = Persistence::Mode() == GameMode::Challenges &&
                          Persistence::Instance->LoadScheduled == LoadScheduleFlag::LastsaveLoad;
    if (defeated && !defeatNoted) {
        ++visit.deaths;
        fmt::print("{}\n", DescribeFall("defeated"));
        std::fflush(stdout);
    }
    defeatNoted = defeated;
    // In the story a fallen hero's line says where he fell and to whom, as a lost mission's does.
    for (Bot& bot : bots) {
        const Ref<CharController> hero = bot.Hero();
        if (hero) bot.hurts.Watch(*hero);
        const bool fallen = hero && hero->IsDead();
        if (fallen && !bot.fallNoted && Persistence::Mode() != GameMode::Challenges) {
            fmt::print("{}\n", DescribeFall(fmt::format("{} fell", EnumName(hero->CharacterClass))));
            std::fflush(stdout);
        }
        bot.fallNoted = fallen;
    }
    if (const Ref<CharController> hero = bots.front().Hero()) {
        visit.lowestLife = std::min(
            visit.lowestLife, static_cast<float>(hero->CurrentLife) / static_cast<float>(hero->MaxLife));
    }

    int enemyLife = 0;
    for (const Ref<AIController>& brain : AIGameManager::activeAI) enemyLife += brain->cc()->CurrentLife;
    const int camera = CameraParentBehavior::Instance ? RoundToInt(CameraX()) : 0;
    const bool talking = LevelScript::Instance && LevelScript::Instance->IsDialoguePending();
    const bool isNew =
        seen.insert({camera, enemyLife, static_cast<int>(AIGameManager::activeAI.size())}).second;
    framesWithoutProgress = isNew || talking ? 0 : framesWithoutProgress + 1;

    if (!options.shots.empty() &&
        ++framesInScene % std::max(1, RoundToInt(options.shotSeconds * SECOND)) == 0) {
        SavePicture(fmt::format("{}/{:02}_{}_{:05.1f}.png", options.shots, visits.size(), visit.scene,
                                visit.seconds));
    }
}

std::string Playthrough::Diagnose() const {
    const Visit& visit = visits.back();
    std::string reason;
    if (framesWithoutProgress > LONGEST_STANDSTILL) reason = "nothing new has happened for minutes";
    if (visit.seconds * SECOND > LONGEST_VISIT) reason = "the scene goes on and on";
    if (visit.deaths > MOST_DEATHS) reason = "it keeps dying";
    if (Log::ErrorCount() > 0 && !World::SceneExists(visit.scene)) reason = "there is no such scene";
    if (options.fromStory && visit.scene == "MainMenuScene" && Persistence::Instance &&
        !Persistence::Instance->GetSlot(0)->IsStoryCompleted())
        reason = "the first slot holds no finished story to make an Adventure of";
    if (reason.empty()) return RoadsEnd();

    std::string report = fmt::format("stuck in {} after {:.0f} s and {} deaths: {}", visit.scene,
                                     visit.seconds, visit.deaths, reason);
    if (LevelSettings::IsScriptActive()) report += "; a scripted scene is running";
    if (LevelSettings::IsPaused()) report += "; the game is paused";
    for (const Ref<CharController>& fighter : CharController::All()) {
        if (fighter->IsDead()) continue;
        const Vec2 place = Bot::PlaceOf(fighter->Object());
        report += fmt::format("\n  {} at x {:.1f} z {:.1f}, life {}, {}", fighter->Object().name, place.x,
                              place.y, fighter->CurrentLife, fighter->GetCurrentAnimationHash().View());
    }
    return report;
}

std::string Playthrough::RoadsEnd() const {
    const std::string& goal = options.via.empty() ? options.until : options.via.front();
    const std::string& here = World::SceneName();
    // Once in the camp, an Adventure goes round it and its missions for ever.
    if (options.mode == Mode::Adventure && here == CAMP && goal != CAMP && !IsMission(goal))
        return fmt::format("Adventure Mode goes round the camp and its missions, and never comes to {}",
                           goal);
    // Every other road ends in the main menu: the story's after the credits, the arena's and the practice
    // room's after their run.
    const bool played = std::ranges::any_of(
        visits, [](const Visit& visit) { return visit.scene != "LangSelect" && visit.scene != MAIN_MENU; });
    if (options.mode == Mode::Adventure || here != MAIN_MENU || !played || goal == here) return {};
    return fmt::format("{} has come to its end in the main menu without coming to {}", NameOf(options.mode),
                       goal);
}

std::string Playthrough::DescribeFall(std::string_view what) const {
    std::string report =
        fmt::format("{} in {} after {:.0f} s", what, visits.back().scene, visits.back().seconds);
    if (CameraParentBehavior::Instance) report += fmt::format(" at x {:.0f}", CameraX());
    for (const Ref<CharController>& fighter : CharController::All()) {
        if (!fighter->IsCharPlayer() && fighter->IsDead()) continue;
        const Ref<ScalableEnemy> scaled = fighter->GetComponent<ScalableEnemy>();
        report += fmt::format("\n  {} at x {:.1f}, life {} of {}{}", fighter->Object().name,
                              Bot::PlaceOf(fighter->Object()).x, fighter->CurrentLife, fighter->MaxLife,
                              scaled && scaled->Elite ? ", elite" : "");
        // What a hero's blows could do to shields and armour tells a hopeless fight from a lost one.
        if (fighter->IsCharPlayer()) {
            report += fmt::format(", blows {} to shields and {} to armour",
                                  fighter->WeaponValue(WeaponAttribute::DmgToShields),
                                  fighter->WeaponValue(WeaponAttribute::DmgToArmor));
            const auto bot = std::ranges::find(bots, fighter->PlayerID, &Bot::player);
            if (bot != bots.end() && !bot->hurts.Last().empty())
                report += fmt::format(", last hurt by {}", bot->hurts.Last());
        }
    }
    return report;
}

void Playthrough::SavePicture(const std::string& file) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    Window::EnsureOffscreen();
    Screen::SetSize(2 * Picture::WIDTH, 2 * Picture::HEIGHT);
    Rendering::CaptureScreen().SavePng(file);
}
