/*
 * Plays the cutscenes in simulated time and watches their pictures, subtitles and fades as they
 * change. WatchIntro runs the whole intro and returns the names of the pictures that were properly
 * seen, which lets one test compare two languages. The others cover a bare subtitle scene, who may
 * skip the intro, and the ending with its saved mark.
 */
#include "core/level_settings.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "levels/opening/cutscene_ending.h"
#include "levels/opening/cutscene_intro.h"
#include "players/my_action_input.h"
#include "support/player_test.h"
#include "text/localization.h"

namespace {

using Names = std::vector<std::string>;

class CutsceneTest : public PlayerTest {
protected:
    static CutscenesUIController& Cutscene() { return *World::FindComponent<CutscenesUIController>(); }

    /// Plays the intro to its end, and lists the pictures that were fully seen for a second or more.
    Names WatchIntro() {
        World::LoadSceneNow("IntroCutscene");
        const Cutscene_Intro& intro = *World::FindComponent<Cutscene_Intro>();
        std::vector<Ref<GameObject>> pictures = intro.slides;
        // The slides are a list of their own; the remaining pictures are added so that one loop
        // can watch them all.
        pictures.insert(pictures.end(), {intro.logo, intro.islandFlythrough, intro.smithScene,
                                         intro.fisherScene, intro.houseScene});
        Names seen;
        std::map<std::string, int> frames;
        const auto watch = [&] {
            for (const Ref<GameObject>& picture : pictures) {
                // A picture counts when it is active and the fade stands at 0. The counter passes
                // 60 once, so a picture is listed once, in the order in which the pictures reach
                // that count. The frames need not follow one another.
                const bool shown = picture->ActiveInHierarchy() && intro.GetCurrentFadeLerp() == 0;
                if (shown && ++frames[picture->name] == 60) seen.push_back(picture->name);
            }
            EXPECT_FALSE(intro.logo->ActiveSelf() && !intro.myText->text.empty()) << "the poem is too long";
            // Stopping at a failure keeps the check above from failing again in every frame until
            // the 150 s are over.
            return LevelSettings::IsFinishing() || HasFailure();
        };
        EXPECT_TRUE(RunUntil(watch, 150));
        return seen;
    }
};

TEST_F(CutsceneTest, LinesPlayInTurnWithAnEmptySubtitleBetween) {
    LoadSceneText("base: kits/cutscene\nwith: {Cutscene: {Cutscenes_TextController: {}}}");
    for (int line = 0; line < 2; ++line) {
        // Two rounds of text and then no text. The scene may not be finishing while a line is
        // shown, and must be once the second has gone.
        ASSERT_TRUE(RunUntil([] { return !Cutscene().myText->text.empty(); }));
        EXPECT_FALSE(LevelSettings::IsFinishing());
        ASSERT_TRUE(RunUntil([] { return Cutscene().myText->text.empty(); }));
    }
    EXPECT_TRUE(LevelSettings::IsFinishing());
}

TEST_F(CutsceneTest, TheIntroShowsEveryPictureInBothLanguages) {
    const Names all{"War", "Roots", "Tombs", "Peace", "Logo", "Flight", "Forge", "Angler", "House"};
    EXPECT_EQ(WatchIntro(), all);
    // Set before the second showing, which loads the scene afresh.
    Localization::currentLang = Localization::Lang::RU;
    EXPECT_EQ(WatchIntro(), all);
}

TEST_F(CutsceneTest, OnlyThoseWhoPlayCanSkipTheIntro) {
    VirtualPad second;
    // Bound to the second player even when one plays, so its press is known not to come from the
    // first.
    MyActionInput::AssignGamepadToPlayer(Input::Player(1), *Input::FindPad(second.Id()));
    for (const auto& [players, presser, skips] :
         {std::tuple{1, &pad, true}, {1, &second, false}, {2, &second, true}}) {
        Record().SetNumOfPlayers(players);
        World::LoadSceneNow("IntroCutscene");
        presser->Press(PadElement::Start);
        RunFrames(5);
        presser->ReleaseAll();
        // RunUntil gives false on a time-out, so where no skip is expected the Tutorial must stay
        // away for the full 2 s.
        EXPECT_EQ(RunUntil([] { return World::SceneName() == "Tutorial"; }, 2), skips);
    }
}

TEST_F(CutsceneTest, TheEndingFinishesTheStoryAndRunsToItsTitle) {
    World::LoadSceneNow("EndingCutscene");
    RunFrames(2);
    // The mark is in the slot's file, not just in the live record.
    Persistence::Instance->Load(Persistence::Instance->currentSlot);
    EXPECT_TRUE(Record().IsStoryCompleted());

    const Cutscene_Ending& ending = *World::FindComponent<Cutscene_Ending>();
    ASSERT_TRUE(RunUntil([&] { return ending.myText->text == "End of Chapter I"; }, 30));
    // The opposite end of the fade from the 0 at which WatchIntro counts a picture as seen.
    EXPECT_EQ(ending.GetCurrentFadeLerp(), 1);
    EXPECT_NEAR(ending.gameCamera->Object().Position().x, ending.cameraDriveX, 0.04f);
    EXPECT_TRUE(RunUntil(LevelSettings::IsFinishing, 5));
}

}  // namespace
