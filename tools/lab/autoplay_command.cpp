/*
 * Lets a bot play the game from the command line and tells how far it came. Declare ties each
 * option to a field; Run has CheckOptions turn names into values, fill in defaults and refuse what
 * cannot work, and then hands the options to a Playthrough. Finished visits and achievements are
 * printed as they happen. A run that succeeds ends with a summary, one that fails with a picture
 * and a logged reason.
 */
#include <charconv>
#include <filesystem>

#include "core/save/persistence.h"
#include "engine/platform/storage.h"
#include "engine/scene/world.h"
#include "items/level_exp.h"
#include "lab/bot/playthrough.h"
#include "lab/lab.h"
#include "modes/challenges/cgm.h"
#include "modes/scalable/arena_persistence.h"
#include "modes/scalable/random_level_object.h"

namespace {

class AutoplayCommand : public LabCommand {
    // Mode, class and landscape are taken as text and translated in CheckOptions; the other
    // options go straight into `options`.
    void Declare(LabOptions& declared) override {
        declared.Add("--mode", modeName, "story, adventure, arena, endless or practice");
        declared.Add("--waves", options.waves,
                     "In the arena: the waves to clear, by default until the run ends");
        declared.Add("--enemies", options.enemies,
                     "In the practice room: up to eight enemy kinds for the fight, such as Slave1 Vererud");
        declared.Add("--from", options.from,
                     "The scene to begin in; by default the first start of the program");
        declared.Add("--until", options.until, "The scene to reach");
        declared.Add(
            "--via", options.via,
            "Scenes to visit on the way: places of the map, or in Adventure Mode missions of the board");
        declared.Add("--missions", options.missions,
                     "In Adventure Mode: how many missions of the board to play");
        declared.Add("--from-story", options.fromStory,
                     "In Adventure Mode: the new Adventure copies the finished story of the first slot; with "
                     "--from a scene of the story's end, that is played to the credits first");
        declared.Add("--stages", options.stages,
                     "In Adventure Mode: how many stages to close by beating their bosses");
        declared.Add("--class", className, "warrior, rogue, mage or archer; player 2 takes the next");
        declared.Add("--players", options.players, "1 or 2");
        declared.Add("--difficulty", options.difficulty, "0 to 2");
        declared.Add("--level", options.level,
                     "With --from: the heroes' level, with gear and perks to match");
        declared.Add("--landscape", landscapeName,
                     "With --from a random camp: 0 forest, 1 meadow, 2 beach, 3 sand; by default drawn as "
                     "the board does");
        declared.Add("--seed", options.seed, "Decides every roll");
        declared.Add("--russian", options.russian, "Plays in Russian");
        declared.Add("--skip", options.skip, "Skips lines and cutscenes");
        declared.Add("--leave-gear", options.leaveGear,
                     "Leaves every new piece but weapons, and fights on in the first armour");
        declared.Add("--shots", options.shots, "A folder for pictures");
        declared.Add("--every", options.shotSeconds, "Seconds between pictures");
    }

    void Run() override {
        // This comes before the Playthrough is built, because the mode, the class, the landscape
        // and the scene to reach are settled only here.
        CheckOptions();
        Playthrough run(options);
        run.onVisitEnded = [](const Playthrough::Visit& visit) {
            // A partner's level above 0 means a second hero, shown as "level 7 and 6"; otherwise
            // the line has one level. The lowest life is a fraction, so 0.35 is printed as 35 %.
            const std::string partner =
                visit.partnerLevel > 0 ? fmt::format(" and {}", visit.partnerLevel) : "";
            fmt::print("{:<20} {:4.0f} s  deaths {}  level {}{}  lowest life {:.0f} %\n", visit.scene,
                       visit.seconds, visit.deaths, visit.level, partner, 100 * visit.lowestLife);
            // Each line is flushed at once, so a log or a pipe shows the progress of a long run
            // and keeps it if the program is killed.
            std::fflush(stdout);
        };
        Persistence::AchievementReported = [](SteamAchievments achievement) {
            fmt::print("achievement {}\n", KeyOf(achievement));
            std::fflush(stdout);
        };
        if (run.Run()) {
            // Only an Adventure gets the counts of missions and stages and the totals over all
            // visits.
            if (options.mode == Playthrough::Mode::Adventure) {
                fmt::print("missions played {}, stages closed {}, stage {}\n", run.MissionsPlayed(),
                           run.StagesBeaten(), RoundToInt(Persistence::GetVar(CGM::VarStage)));
                PrintTotals(run.Visits());
            }
            // A practice run ends inside the room, whose visit has not been told yet.
            if (options.mode == Playthrough::Mode::Practice) run.onVisitEnded(run.Visits().back());
            // While an ArenaPersistence exists, the cleared waves are the result and the scene
            // reached is not printed.
            if (ArenaPersistence::Instance)
                return fmt::print("cleared {} waves\n", ArenaPersistence::Instance->CurrentWave);
            return fmt::print("reached {}\n", options.until);
        }

        // From here on the run has failed. The picture goes into the folder for pictures if one
        // was given, otherwise beside the storage folder.
        const std::string picture =
            options.shots.empty() ? BesideTheData("stuck.png") : options.shots + "/stuck.png";
        Playthrough::SavePicture(picture);
        Log::Error("{}\n  see {}", run.Failure(), picture);
    }

    /// The storage folder may be a throwaway one, gone when the program ends, so the picture goes beside it
    /// under its name: runs side by side each keep their own.
    static std::string BesideTheData(std::string_view name) {
        std::filesystem::path folder = std::filesystem::path(Storage::Folder()).lexically_normal();
        // A path that ends in a slash has no file name, and the suffix would land inside the
        // folder. "/tmp/save/" is cut to "/tmp/save", which gives "/tmp/save-stuck.png".
        if (!folder.has_filename()) folder = folder.parent_path();
        return fmt::format("{}-{}", folder.string(), name);
    }

    // There must be at least one visit, since the level is taken from the last one; time and
    // deaths are added up.
    static void PrintTotals(const std::vector<Playthrough::Visit>& visits) {
        float seconds = 0;
        int deaths = 0;
        for (const Playthrough::Visit& visit : visits) {
            seconds += visit.seconds;
            deaths += visit.deaths;
        }
        fmt::print("in all {:.0f} s of play, deaths {}, level {}\n", seconds, deaths, visits.back().level);
    }

    // The order matters: the mode is settled first, because the default scene to reach depends on
    // it, and the scenes are checked last, against both.
    void CheckOptions() {
        constexpr std::array<std::string_view, 4> CLASSES{"warrior", "rogue", "mage", "archer"};
        const auto named = std::ranges::find(CLASSES, className);
        if (named == CLASSES.end())
            throw std::runtime_error("--class expects warrior, rogue, mage or archer");
        // The position in the list becomes the enum's value, so the names must stay in the order
        // of CharClass: "mage" is 2.
        options.charClass = static_cast<CharClass>(named - CLASSES.begin());
        constexpr std::array<std::string_view, 5> MODES{"story", "adventure", "arena", "endless", "practice"};
        const auto mode = std::ranges::find(MODES, modeName);
        if (mode == MODES.end())
            throw std::runtime_error("--mode expects story, adventure, arena, endless or practice");
        // The same holds for Playthrough::Mode, from "story" as 0 to "practice" as 4.
        options.mode = static_cast<Playthrough::Mode>(mode - MODES.begin());
        // A mission is only ever played in Adventure Mode, whose loop comes back to the camp after every
        // mission.
        if (Playthrough::IsMission(options.from)) options.mode = Playthrough::Mode::Adventure;
        // The finished story is carried into a new Adventure, so this option sets the mode
        // whatever --mode says. A run that would begin in a mission or the camp is refused, as it
        // would leave out the story.
        if (options.fromStory) {
            if (Playthrough::IsMission(options.from) || options.from == "ZeruCampLevel")
                throw std::runtime_error("--from-story begins in the story, not in Adventure Mode");
            options.mode = Playthrough::Mode::Adventure;
        }
        if (options.mode == Playthrough::Mode::Adventure) {
            if (options.until.empty()) options.until = "ZeruCampLevel";
            // In this mode the places on the way are missions, so a place of the map is refused
            // here by name, before the general check of scenes.
            for (const std::string& mission : options.via) {
                if (!Playthrough::IsMission(mission))
                    throw std::runtime_error(
                        fmt::format("--via expects missions of the board, not {}", mission));
            }
        }
        // A run of the arena ends back in the main menu, one of the practice room back at its altar.
        if (options.until.empty() && options.mode == Playthrough::Mode::Practice)
            options.until = "Simulacrum";
        // Adventure and practice have their scene by now, so this serves the arena and endless
        // modes. The story gets no default and fails on the next check if --until was not given.
        if (options.until.empty() && options.mode != Playthrough::Mode::Story)
            options.until = "MainMenuScene";
        if (options.until.empty()) throw std::runtime_error("--until expects a scene");
        if (options.missions < 0) throw std::runtime_error("--missions expects a number of missions");
        if (options.stages < 0) throw std::runtime_error("--stages expects a number of stages");
        if (options.players < 1 || options.players > 2) throw std::runtime_error("--players expects 1 or 2");
        if (options.difficulty < 0 || options.difficulty > 2)
            throw std::runtime_error("--difficulty expects 0 to 2");
        // Both ends are allowed, 0 as well as MAX_LEVEL.
        if (options.level < 0 || options.level > LevelExp::MAX_LEVEL)
            throw std::runtime_error(fmt::format("--level expects 0 to {}", LevelExp::MAX_LEVEL));
        // Without a name the landscape keeps the value it has in the options, and nothing is
        // parsed.
        if (!landscapeName.empty()) options.landscape = LandscapeOf(landscapeName);
        CheckScenes();
    }

    static int LandscapeOf(std::string_view name) {
        int landscape = -1;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), landscape);
        // The whole text must be a number. "2x" yields 2 but stops at the x, so it is refused; an
        // empty text gives an error, and "-1" is read but lies out of range.
        if (error != std::errc() || end != name.data() + name.size() || landscape < 0 ||
            landscape >= BIOME_COUNT)
            throw std::runtime_error(fmt::format("--landscape expects 0 to {}", BIOME_COUNT - 1));
        return landscape;
    }

    /// A scene that the run's road never comes to would have the bot play on until it is killed. A run
    /// begun off its mode's road would play another mode's scenes, or find no way back to its own.
    void CheckScenes() const {
        // An empty start is allowed and has nothing to check. The scene to reach is never empty
        // here, since CheckOptions has filled it in or thrown.
        if (!options.from.empty()) {
            // The answer is empty when the scene can be reached; otherwise it is the reason, which
            // is passed on behind the name of the option at fault.
            const std::string why = Playthrough::WhyOutOfReach(options.mode, options.fromStory, options.from);
            if (!why.empty()) throw std::runtime_error(fmt::format("--from: {}", why));
        }
        // Each scene on the way is checked by itself, and the first one out of reach ends the
        // check.
        for (const std::string& scene : options.via) {
            const std::string why = Playthrough::WhyOutOfReach(options.mode, options.fromStory, scene);
            if (!why.empty()) throw std::runtime_error(fmt::format("--via: {}", why));
        }
        const std::string why = Playthrough::WhyOutOfReach(options.mode, options.fromStory, options.until);
        if (!why.empty()) throw std::runtime_error(fmt::format("--until: {}", why));
        // The room's only way out is the pause menu, which the bot never takes: after its Illusion it comes
        // back to its altar.
        if (options.mode == Playthrough::Mode::Practice && options.until != "Simulacrum")
            throw std::runtime_error(fmt::format(
                "--until: a run of the practice room ends back at its altar, in Simulacrum, never in {}",
                options.until));
    }

    // Filled by the command line, then completed by CheckOptions; the Playthrough is built from
    // it.
    Playthrough::Options options;
    std::string className = "warrior";
    /// Empty draws it.
    std::string landscapeName;
    // As with the class, the value set here is what applies when the option is not given, and it
    // passes through the same check as a typed one.
    std::string modeName = "story";
};

// Nothing else here names the class: constructing this object at program start ties it to the word
// "autoplay" and its help text.
const LabRegistration<AutoplayCommand> registration("autoplay", "Lets a bot play, by pad buttons alone");

}  // namespace
