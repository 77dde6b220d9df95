#pragma once

#include <deque>
#include <set>

#include "items/char_class.h"
#include "lab/bot/menu_hand.h"
#include "lab/bot/route.h"

enum class SaveFlags;

/// Lets bots play the game from one scene to another, and keeps the record of how it went.
class Playthrough {
public:
    using Mode = PlayMode;

    struct Options {
        Mode mode = Mode::Story;
        /// In an arena run: how many waves to clear before the run counts as done; 0 plays until it ends.
        int waves = 0;
        /// In the practice room: the enemies of the fight, by kind; empty for the usual mix.
        std::vector<std::string> enemies;
        /// Empty begins at the first start of the program.
        std::string from;
        std::string until;
        /// Scenes to head for first, in this order: places of the map, or in Adventure Mode missions.
        std::vector<std::string> via;
        /// In Adventure Mode: how many missions of the board to play before the run may end in the camp.
        int missions = 0;
        /// In Adventure Mode: how many stages to close by beating their bosses before the run may end in the
        /// camp.
        int stages = 0;
        /// Player 2 takes the next class.
        CharClass charClass = CharClass::Warrior;
        int players = 1;
        int difficulty = 0;
        int seed = 1;
        /// Without `from`: continues the story in the first slot rather than begin one.
        bool resume = false;
        /// In Adventure Mode: the main menu makes the new Adventure from the finished story in the first
        /// slot, which `from` a scene of the story's end is played to the credits first.
        bool fromStory = false;
        /// Picks Russian at the first start, or for a game begun in the middle.
        bool russian = false;
        /// Skips every line and cutscene that can be skipped.
        bool skip = false;
        /// Leaves every new piece of gear but weapons.
        bool leaveGear = false;
        /// With `from`: the heroes' level.
        int level = 0;
        /// With `from` a mission: the challenges it is set out with, or below 0 drawn from the seed.
        int challenges = -1;
        /// With `from` a random camp of Adventure Mode: its landscape, or below 0 drawn as the board does.
        int landscape = -1;
        /// A folder for a picture every `shotSeconds`.
        std::string shots;
        float shotSeconds = 5;
    };

    struct Visit {
        std::string scene;
        float seconds = 0;
        int deaths = 0;
        /// Player 1's, on leaving, and the least share of his life that he had left.
        int level = 0;
        /// Player 2's on leaving, or 0 when he plays alone: each hero has the experience of his own kills.
        int partnerLevel = 0;
        float lowestLife = 1;
    };

    explicit Playthrough(Options options);

    /// Plays until `until` has come up. Returns false, with `Failure`, when it gets stuck.
    bool Run();
    /// For whoever runs the frames themselves: before each frame, and after it.
    void PressButtons();
    void Observe();

    const std::vector<Visit>& Visits() const { return visits; }
    /// Adventure Mode's missions that have been left for the camp, won or lost.
    int MissionsPlayed() const { return missionsPlayed; }
    /// Adventure Mode's stages closed since the Adventure's record was made, or first seen in the camp.
    int StagesBeaten() const;
    /// Whether the scene is one that the mission board may offer.
    static bool IsMission(const std::string& scene);
    /// Why a run of this mode could never come to the scene, or nothing where its road may lead there. An
    /// Adventure made from the finished story passes the story's end on its way to the camp.
    static std::string WhyOutOfReach(Mode mode, bool fromStory, const std::string& scene);
    const std::string& Failure() const { return failure; }

    static void SavePicture(const std::string& file);

    /// Called after each frame of `Run`.
    std::function<void()> onFrame;
    /// Called when a scene is left.
    std::function<void(const Visit&)> onVisitEnded;

private:
    void BeginInTheMiddle();
    static void PrintMission(const std::string& scene);
    /// Turns the new record into that of an Adventure at its level, as the main menu makes one.
    void BeginAdventure();
    void SetOutOnMission(int level, SaveFlags flags);
    static bool IsRandomCamp(const std::string& scene);
    bool IsOver() const;
    void NoteSceneChange();
    /// Why the run should be given up, if it should.
    std::string Diagnose() const;
    /// Why the road can lead no further towards the scene that the run heads for, once it has run out.
    std::string RoadsEnd() const;
    /// Who was left standing, and how, when a mission was lost or a hero fell.
    std::string DescribeFall(std::string_view what) const;

    Options options;
    std::deque<Bot> bots;
    MenuHand menus;
    std::unique_ptr<Route> route;
    std::vector<Visit> visits;
    std::string failure;
    int sceneLoads = -1;
    std::string previousScene;
    int missionsPlayed = 0;
    /// The Adventure's stage when the run made its record, or else when it first came to the camp; below 1
    /// until then.
    int firstStage = 0;
    int framesInScene = 0;
    /// The states of affairs seen in this scene. Only a new one counts as progress.
    std::set<std::array<int, 3>> seen;
    int framesWithoutProgress = 0;
    /// A defeat in Adventure Mode has been noted; it leads to the camp rather than to the death screen.
    bool defeatNoted = false;
};
