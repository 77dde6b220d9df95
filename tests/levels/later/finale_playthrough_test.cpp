#include "ai/bosses/special_vererud_arch_battle.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/platform/storage.h"
#include "lab/bot/playthrough.h"
#include "levels/later/ls_zeru02.h"
#include "support/game_test.h"

namespace {

using Scenes = std::vector<std::string>;

class FinalePlaythrough : public GameTest {
protected:
    static Ref<LS_Zeru02> Level() { return LevelScript::Instance.As<LS_Zeru02>(); }

    enum Stage { Barrier, Shield, BattleForm, None };

    /// The stage of the fight that the heroes are playing, outside its scripted scenes.
    static Stage StageNow() {
        const Ref<LS_Zeru02> level = Level();
        if (!level || LevelSettings::IsScriptActive()) return None;
        if (level->barrier->ActiveSelf()) return Barrier;
        if (level->IsShieldStageOn()) return Shield;
        const Ref<CharController> mage = level->Mage();
        if (mage && !mage->IsDead() && mage->GetComponent<Special_VererudArchBattle>()) return BattleForm;
        return None;
    }

    static Scenes ScenesOf(const Playthrough& run) {
        Scenes scenes;
        for (const Playthrough::Visit& visit : run.Visits()) {
            if (visit.scene != "LangSelect" && visit.scene != "MainMenuScene") scenes.push_back(visit.scene);
        }
        return scenes;
    }
};

// Each time the heroes come back to the start of the level, whole, with the mage whole too. They skip what
// can be skipped, as a player who has heard it all before would.
TEST_F(FinalePlaythrough, LosingToTheMageInEachStageLeadsBackToAFairRetry) {
    Playthrough run({.from = "Zeru02",
                     .until = "EndingCutscene",
                     .charClass = CharClass::Rogue,
                     .skip = true,
                     .level = 20});
    std::set<Stage> yetToLose{Barrier, Shield, BattleForm};
    int retries = 0;
    int sceneLoads = World::SceneLoadCount();
    bool checked = true;
    run.onFrame = [&] {
        if (World::SceneLoadCount() != sceneLoads) {
            sceneLoads = World::SceneLoadCount();
            checked = false;
        }
        const Ref<CharController> hero = StoryScript::Player();
        if (!checked && Level() && hero && !LevelSettings::IsPaused()) {
            checked = true;
            EXPECT_EQ(hero->CurrentLife, hero->MaxLife) << retries;
            EXPECT_TRUE(Level()->endCollider->ActiveSelf()) << retries;
            EXPECT_TRUE(Level()->Mage() || Level()->zuzodiSC) << retries;
            retries += yetToLose.size() < 3;
        }
        const Stage stage = StageNow();
        if (hero && !hero->IsDead() && yetToLose.erase(stage)) StoryScript::KnockOut(hero);
    };
    ASSERT_TRUE(run.Run()) << run.Failure();
    EXPECT_TRUE(yetToLose.empty());
    EXPECT_EQ(run.Visits().front().deaths, 3);
    EXPECT_EQ(retries, 3);
}

// Quitting in the middle of the fight and continuing plays the finale again, and the story to its end.
TEST_F(FinalePlaythrough, ThoseWhoQuitDuringTheFightContinueThroughTheEndToTheCredits) {
    {
        Playthrough run({.from = "Zeru02",
                         .until = "EndingCutscene",
                         .charClass = CharClass::Mage,
                         .players = 2,
                         .level = 20});
        for (int frame = 0; frame < 60 * 60 * 20 && StageNow() != Shield; ++frame) {
            run.PressButtons();
            World::RunFrame();
            run.Observe();
        }
        ASSERT_EQ(StageNow(), Shield);
    }
    const float progress = Persistence::Instance->GetSlot(0)->gameDonePercentage;
    World::Reset();
    // A game begun in the middle keeps its saves apart; the player's own slot holds it from now on.
    const std::optional<std::string> saved = Storage::Read("/debug/saveslot0.dat");
    ASSERT_TRUE(saved);
    Storage::Write("/saveslot0.dat", *saved);

    Playthrough run({.until = "CreditsScene", .charClass = CharClass::Mage, .players = 2, .resume = true});
    ASSERT_TRUE(run.Run()) << run.Failure();
    EXPECT_EQ(ScenesOf(run), (Scenes{"Zeru02", "EndingCutscene", "CreditsScene"}));
    const PersDataPtr slot = Persistence::Instance->GetSlot(0);
    EXPECT_TRUE(slot->IsStoryCompleted());
    EXPECT_EQ(slot->gameDonePercentage, progress + 1);
}

}  // namespace
