#include "camera_fx/camera_script.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "menus/main_menu_script.h"
#include "menus/menu_helpers.h"
#include "modes/challenges/cgm.h"
#include "players/my_action_input.h"

namespace {

enum class TitleLine { Continue, NewGame, Adventure, FunModes, Arena, Options, Credits, Quit };

constexpr std::array ADVENTURE_LINES = {MMMode::AdventureModeContinue, MMMode::AdventureModeNew,
                                        MMMode::AdventureModeFromScratch};
constexpr float FADE_SECONDS = 1.1f;

/// The difficulties are listed easiest first.
Difficulty DifficultyOnLine(int line) {
    return static_cast<Difficulty>(line);
}

constexpr int ADVENTURE_LEVEL = 30;
constexpr int ADVENTURE_SKILL_POINTS = 5;
constexpr int ADVENTURE_COINS_PER_PLAYER = 200;
constexpr int ILLUSION_LEVEL = 64;
constexpr int ILLUSION_BRANCH_POINTS = CGM::SKILLS_PER_BRANCH * CGM::MAX_SKILL_RANK;

void PrepareStory(Persistence& hub) {
    hub.gameMode = GameMode::Classic;
    hub.data->currentScene = PersData::FIRST_SCENE;
    hub.Save(SaveFlags::DontSaveScene);
}

void PrepareAdventure(Persistence& hub) {
    hub.gameMode = GameMode::Challenges;
    for (int player = 0; player < Persistence::GetNumPlayers(); ++player) {
        Persistence::GetPData(player)->charLevel = ADVENTURE_LEVEL;
        Persistence::GetPData(player)->skillPoints = ADVENTURE_SKILL_POINTS;
    }
    CGM::ProcessNewlyCreatedSlot(*hub.data);
    hub.data->coins = Persistence::GetNumPlayers() * ADVENTURE_COINS_PER_PLAYER;
    hub.Save(SaveFlags::DontSaveScene | SaveFlags::AdvSave);
}

void PrepareUnsavedGame(Persistence& hub, GameMode mode, const char* scene) {
    hub.gameMode = mode;
    hub.data->currentScene = scene;
}

void PrepareIllusion(Persistence& hub) {
    PrepareUnsavedGame(hub, GameMode::Challenges, "Simulacrum");
    for (int player = 0; player < Persistence::GetNumPlayers(); ++player) {
        PersData& record = *Persistence::GetPData(player);
        record.charLevel = record.skillPoints = ILLUSION_LEVEL;
        record.proc.DovirezizPoints.assign(CGM::NUM_BRANCHES, ILLUSION_BRANCH_POINTS);
        record.proc.DovirezizPower = CGM::NUM_BRANCHES * ILLUSION_BRANCH_POINTS;
    }
}

}  // namespace

void MainMenuScript::Transition(int line, MMTransition trans) {
    if (trans == MMTransition::FORWARD) {
        GoForward(line);
    } else {
        GoBack(line);
    }
}

void MainMenuScript::GoForward(int line) {
    if (currentMode == MMMode::CharSelect1) return StartGame();
    const bool offered =
        currentMode == MMMode::FunModes ? line == 0 : LineCount() > 0 || currentMode == MMMode::SpeedSelect;
    if (!offered) return;

    ScreenSounds::Select();
    switch (currentMode) {
        case MMMode::Title: return TransitionFromTitle(line);
        case MMMode::LangSelect: return TransitionFromLangSelect(line);
        case MMMode::Options: return GotoMode(MMMode::Title);
        case MMMode::AdventureModeSelect: return GotoMode(ADVENTURE_LINES.at(line));
        case MMMode::FunModes: ArenaMode = Arena::Illusion; return GotoMode(MMMode::CharSelectDifficulty);
        case MMMode::ArenaModeSelect:
            ArenaMode = line == 0 ? Arena::Ordinary : Arena::Endless;
            return GotoMode(MMMode::CharSelectDifficulty);
        case MMMode::CharSelectDifficulty:
            Persistence::Instance->data->difficulty = ToInt(DifficultyOnLine(line));
            return GotoMode(MMMode::SpeedSelect);
        case MMMode::SpeedSelect: Persistence::Instance->SaveOptions(); return GotoMode(MMMode::CharSelect0);
        case MMMode::CharSelect0: numOfPlayers = line + 1; return GoToHeroes();
        case MMMode::OverwriteQuestion: return AnswerOverwrite(line);
        default: return TransitionFromSlots(line);
    }
}

void MainMenuScript::GoBack(int line) {
    switch (currentMode) {
        case MMMode::Title: return ReturnToPressStart();
        case MMMode::FunModes:
            if (line != 0) return;
            [[fallthrough]];
        case MMMode::Options:
        case MMMode::AdventureModeSelect: ScreenSounds::Select(); return GotoMode(MMMode::Title);
        case MMMode::NewGame:
        case MMMode::Load:
        case MMMode::ArenaModeSelect:
        case MMMode::CharSelect0: return GotoMode(MMMode::Title);
        case MMMode::Load2: return GotoMode(MMMode::Load);
        case MMMode::AdventureModeNew:
        case MMMode::AdventureModeContinue:
        case MMMode::AdventureModeFromScratch: return GotoMode(MMMode::AdventureModeSelect);
        case MMMode::AdventureModeNew2: return GotoMode(MMMode::AdventureModeNew);
        case MMMode::CharSelectDifficulty:
            if (ArenaMode != Arena::None) return GotoMode(MMMode::ArenaModeSelect);
            return GotoMode(AdventureModeFromScratch ? MMMode::AdventureModeFromScratch : MMMode::NewGame);
        case MMMode::SpeedSelect: return GotoMode(MMMode::CharSelectDifficulty);
        case MMMode::CharSelect1: return LeaveHeroes();
        case MMMode::OverwriteQuestion: return ReturnToSlots();
        case MMMode::Initial:
        case MMMode::LangSelect:
        case MMMode::Empty: return;
    }
}

void MainMenuScript::TransitionFromTitle(int line) {
    switch (static_cast<TitleLine>(line)) {
        case TitleLine::Continue: return GotoMode(MMMode::Load);
        case TitleLine::NewGame: return GotoMode(MMMode::NewGame);
        case TitleLine::Adventure: return GotoMode(MMMode::AdventureModeSelect);
        case TitleLine::FunModes: return GotoMode(MMMode::FunModes);
        case TitleLine::Arena: return GotoMode(MMMode::ArenaModeSelect);
        case TitleLine::Options: return GotoMode(MMMode::Options);
        case TitleLine::Credits:
            LevelSettings::Instance->NextLevelPath = "CreditsScene";
            LevelSettings::Instance->TimeToWaitBeforeNextLevel = 0;
            LevelSettings::FinishLevelG();
            return Persistence::SteamSetAchievment(SteamAchievments::EnterCredits);
        case TitleLine::Quit: Log::Debug("Quitting application"); return World::RequestQuit();
    }
}

void MainMenuScript::TransitionFromLangSelect(int line) {
    Persistence::GetGameOptions().Language = line;
    Persistence::Instance->ApplyOptions();
    GotoMode(MMMode::Title);
}

void MainMenuScript::ReturnToPressStart() {
    if (transitionTimer > 0) return;
    player2ControllerReadyForAssign = Player2::NotWanted;
    MyActionInput::ResetInputControllers();
    keys = {};
    proced = false;
    GotoMode(MMMode::Initial);
}

void MainMenuScript::StartGame() {
    if (numOfPlayers == 2 && player2ControllerReadyForAssign != Player2::Joined) return;
    Persistence& hub = *Persistence::Instance;
    hub.data->SetClass(ClassOf(0));
    hub.data->SetNumOfPlayers(numOfPlayers);
    if (numOfPlayers == 2) hub.data->player2Data->SetClass(ClassOf(1));

    switch (ArenaMode) {
        case Arena::None: AdventureModeFromScratch ? PrepareAdventure(hub) : PrepareStory(hub); break;
        case Arena::Ordinary: PrepareUnsavedGame(hub, GameMode::Classic, "ArenaUI"); break;
        case Arena::Endless: PrepareUnsavedGame(hub, GameMode::Challenges, "ArenaWarehouse"); break;
        case Arena::Illusion: PrepareIllusion(hub); break;
    }
    LoadGame();
}

void MainMenuScript::LoadGame() {
    // Not GotoMode: the panel stays up under the fade, and nothing answers any more.
    currentMode = MMMode::Initial;
    CameraScript::Find()->StartFade(CameraScript::FADE_OUT);
    StartRoutine(LoadAfterFade());
}

Routine MainMenuScript::LoadAfterFade() {
    co_await WaitSeconds(FADE_SECONDS);
    World::LoadScene(Persistence::Instance->data->currentScene);
}
