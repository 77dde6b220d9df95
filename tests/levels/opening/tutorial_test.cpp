/*
 * Tests the tutorial's exercises, the duel with the teacher, the reward and the way out. Begin
 * loads the scene and sits through the first talk, BeginDuel goes on to provoke the teacher, and
 * EndDuel fells the given fighters and waits until the script awaits the skill tree, so they are
 * called in that order. Most blows are handed straight to the dummy or the teacher, while a few
 * tests use the pad to check that real play gets there too. Listen stands between the steps,
 * because blows during a talk do not count.
 */
#include "camera_fx/camera_parent_behavior.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/objects/waypoint.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "levels/opening/ls_tutorial_script.h"
#include "players/keys.h"
#include "support/player_test.h"
#include "ui/gui_driver.h"
#include "ui/ui_custom_popup.h"

namespace {

using Lesson = LS_TutorialScript::Lesson;

class TutorialTest : public PlayerTest {
protected:
    static LS_TutorialScript& Script() { return *LevelScript::Instance.As<LS_TutorialScript>(); }
    static CharController& Teacher() { return *Script().teacherChar; }

    void Begin() {
        World::LoadSceneNow("Tutorial");
        ASSERT_TRUE(RunUntil(LevelSettings::IsScriptActive));
        Listen();
    }

    /// Sits through the talk and accepts every popup.
    void Listen() {
        // A popup may lead to more talk and a talk to another popup. The short run before the
        // condition gives the next one time to appear, and the loop ends when neither is there.
        do {
            EXPECT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 40));
            while (GUIDriver::IsPopupActive()) {
                pad.Tap(PadElement::A);
                RunFrames(2);
            }
            RunSeconds(0.4f);
        } while (LevelSettings::IsScriptActive() || GUIDriver::IsPopupActive());
    }

    static void HitDummy(int attackID) {
        HitReaction reaction{};
        // Reports the hit with the chosen attack directly, so neither the hero's distance nor his
        // animation matters.
        Script().dummyObject->ReceiveHit(Hero().ID, 0, attackID, UNNUMBERED_HIT, -1, reaction);
    }

    static void HitTeacher() {
        HitReaction reaction{};
        Teacher().ReceiveHit(&Hero(), 0, AttackId::Strike1, UNNUMBERED_HIT, -1, HitFlags::None, reaction);
    }

    void BeginDuel() {
        Begin();
        for (int blow = 0; blow < 2; ++blow) {
            HitTeacher();
            // Each blow is followed by the whole answer; a second blow during the teacher's
            // warning would be ignored and the duel would not begin.
            Listen();
        }
    }

    // Takes a list because both fighters may fall together. The script must become active before
    // Listen, which would otherwise find nothing to wait for and might return too early.
    void EndDuel(const std::vector<Ref<CharController>>& fallen) {
        for (const Ref<CharController>& fighter : fallen) StoryScript::KnockOut(fighter);
        EXPECT_TRUE(RunUntil(LevelSettings::IsScriptActive));
        Listen();
        EXPECT_TRUE(RunUntil([] { return Script().AwaitsSkillTree(); }));
    }
};

TEST_F(TutorialTest, AnExerciseCountsOnlyItsOwnBlowAndNothingWhileTheTeacherSpeaks) {
    Begin();
    // Three plain strikes complete the first lesson and leave the teacher talking, which is the
    // state the loop below starts from.
    for (int blow = 0; blow < 3; ++blow) HitDummy(AttackId::Strike1);
    const std::tuple<Lesson, int, int> exercises[] = {
        {Lesson::Combination, AttackId::Strike4, AttackId::Strike3},
        {Lesson::JumpStrike, AttackId::FallStrike, AttackId::Strike4},
        {Lesson::Tackle, AttackId::Tackle, AttackId::JumpStrike},
    };
    for (const auto& [lesson, right, wrong] : exercises) {
        for (int success = 0; success < 2; ++success) {
            // Struck while the teacher still speaks, so it must not count. After the talk the
            // wrong blow changes nothing, and the right one starts him talking again. Two such
            // rounds complete a lesson; if the early blow counted, the lesson would move on too
            // soon and the check of CurrentLesson would fail.
            HitDummy(right);
            Listen();
            HitDummy(wrong);
            ASSERT_FALSE(LevelSettings::IsScriptActive());
            ASSERT_EQ(Script().CurrentLesson(), lesson);
            HitDummy(right);
            ASSERT_TRUE(LevelSettings::IsScriptActive());
        }
    }
    Listen();
    HitDummy(AttackId::JumpStrike);
    EXPECT_EQ(Script().CurrentLesson(), Lesson::Finisher);
}

// However fast a player hammers attack, his combinations end in the blow the lesson waits for.
TEST_F(TutorialTest, QuickPressesPassTheCombination) {
    Begin();
    for (int blow = 0; blow < 3; ++blow) HitDummy(AttackId::Strike1);
    Listen();
    ASSERT_EQ(Script().CurrentLesson(), Lesson::Combination);
    const float dummyX = Script().dummyObject->Object().Position().x;
    pad.Tilt(1, 0);
    // Stops 1.3 units short of the dummy, so that the presses below strike it without further
    // walking.
    EXPECT_TRUE(RunUntil([&] { return Position(0).x > dummyX - 1.3f; }, 5));
    pad.Tilt(0, 0);
    constexpr int PRESS_EVERY = 6;  // ten a second
    // Sixty presses of six frames make 360 frames of hammering, not counting the talks. The talk
    // is heard out first, as blows in it would be lost.
    for (int press = 0; press < 60 && Script().CurrentLesson() == Lesson::Combination; ++press) {
        if (LevelSettings::IsScriptActive()) Listen();
        pad.Tap(PadElement::A);
        RunFrames(PRESS_EVERY);
    }
    EXPECT_EQ(Script().CurrentLesson(), Lesson::JumpStrike);
}

TEST_F(TutorialTest, WalkingStraightOnThePupilStrikesTheDummyAndThenTheTeacher) {
    Begin();
    const float lane = Position(0).z;
    // Adds six for each press, so time spent in Listen is not counted against the limit of 3600.
    for (int frame = 0; frame < 60 * 60 && Script().IsLessonOn(); frame += 6) {
        if (LevelSettings::IsScriptActive() || GUIDriver::IsPopupActive()) {
            // Lets go of the stick for the talk, so that the hero does not set off by himself when
            // control returns.
            pad.Tilt(0, 0);
            Listen();
        }
        pad.Tilt(1, 0);
        pad.Tap(PadElement::A);
        RunFrames(6);
    }
    EXPECT_FALSE(Script().IsLessonOn()) << "stuck at x " << Position(0).x;
    EXPECT_GT(Script().CurrentLesson(), Lesson::Strikes);
    // The hero was steered along x alone, so a changed z would mean something had pushed him off
    // his line.
    EXPECT_NEAR(Position(0).z, lane, 0.1f);
}

TEST_F(TutorialTest, AHeroAgainstTheEdgeOfThePictureStaysWhole) {
    BeginDuel();
    EndDuel({&Teacher()});
    SendToLevel("OnSkillTreeActivated");
    ASSERT_TRUE(RunUntil([] { return !Script().waypoint01->ScriptBlocked; }, 40));

    // The camera goes no further left than the training ground.
    pad.Tilt(-1, 0);
    RunSeconds(5);
    const float middle = CameraParentBehavior::Instance->Object().Position().x;
    const float halfWidth = Camera::Main()->Size * Camera::Main()->Aspect();
    // Half a hero's figure, his cape and sword arm included.
    constexpr float FIGURE = 0.9f;
    // Bounds the hero's distance from the middle of the picture on both sides. With a half width
    // of 8 it must lie between 6 and 7.1: less than 7.1 keeps his whole figure inside, more than 6
    // shows that he really reached the edge.
    EXPECT_LT(middle - Position(0).x, halfWidth - FIGURE);
    EXPECT_GT(middle - Position(0).x, halfWidth - 2) << "held by something short of the edge";
}

TEST_F(TutorialTest, StartSkipsALine) {
    World::LoadSceneNow("Tutorial");
    ASSERT_TRUE(RunUntil([] { return LevelSettings::GetVoiceAudioSource()->IsPlaying(); }));
    // Eight presses half a second apart give the talk about four seconds to reach its popup.
    for (int press = 0; press < 8 && !GUIDriver::IsPopupActive(); ++press) {
        pad.Tap(PadElement::Start);
        RunSeconds(0.5f);
    }
    EXPECT_TRUE(GUIDriver::IsPopupActive());
}

TEST_F(TutorialTest, ATouchPlayerIsShownTheControls) {
    GiveTouch();
    World::LoadSceneNow("Tutorial");
    ASSERT_TRUE(RunUntil(GUIDriver::IsPopupActive, 30));
    EXPECT_TRUE(RunUntil([] {
        // Accepts on each check, so however many popups come first, the wait goes on until the
        // hint is shown.
        GUIDriver::UserInputStatic(0, MenuKey::Accept);
        return Script().touchHintObj->Object().ActiveSelf();
    }));
}

TEST_F(TutorialTest, TheSecondBlowAtTheTeacherSkipsTheLesson) {
    Begin();
    HitTeacher();
    // Falls within the warning that the first blow set off, so the lesson must still be on
    // afterwards.
    HitTeacher();
    Listen();
    EXPECT_TRUE(Script().IsLessonOn()) << "a blow during his warning does not count";

    HitTeacher();
    Listen();
    // In a lesson these three strikes would lead on to Combination. Staying at Strikes shows that
    // the exercises are off, and the hero's loss of life that the fight is on.
    for (int blow = 0; blow < 3; ++blow) HitDummy(AttackId::Strike1);
    EXPECT_EQ(Script().CurrentLesson(), Lesson::Strikes);
    EXPECT_TRUE(RunUntil([] { return Hero().CurrentLife < Hero().MaxLife; }, 20));
}

TEST_F(TutorialTest, LosingTheDuelStillEarnsALevel) {
    BeginDuel();
    EndDuel({&Hero()});
    // The defeated hero gets his point and is whole again, able to move, with the teacher friendly
    // once more.
    EXPECT_EQ(Record().skillPoints, 1);
    EXPECT_EQ(Hero().CurrentLife, Hero().MaxLife);
    EXPECT_FALSE(Hero().Object().FindDescendant("blood_pool")) << "the pool would follow him about";
    EXPECT_TRUE(Hero().IsCanControl());
    EXPECT_TRUE(Teacher().isFriendly);
    EXPECT_FALSE(LevelSettings::IsFinishing());
}

TEST_F(TutorialTest, WhenBothFallTheRewardComesOnce) {
    BeginDuel();
    EndDuel({&Hero(), &Teacher()});
    // Level 2 means one reward; a reward for each of the fallen would show as a higher level.
    EXPECT_EQ(Record().charLevel, 2);
    EXPECT_FALSE(Hero().IsDead() || Teacher().IsDead());
}

TEST_F(TutorialTest, PlayerTwoWatchesFromBehindTheRopeAndSharesTheVictory) {
    AddSecondPlayer(CharClass::Archer);
    BeginDuel();
    const float rope = Script().player2Collision->LocalPosition().x;
    // The rope's x divides the two: the second player stands to its left, out of the fight and not
    // to be attacked, and the first to its right. After the duel the rope is gone and the second
    // player can be attacked again.
    EXPECT_LT(Position(1).x, rope);
    EXPECT_GT(Position(0).x, rope);
    EXPECT_TRUE(Hero(1).CantBeAttacked);

    EndDuel({&Teacher()});
    EXPECT_EQ(Record(1).charLevel, 2);
    EXPECT_FALSE(Hero(1).CantBeAttacked);
    EXPECT_FALSE(Script().player2Collision->ActiveSelf());
}

TEST_F(TutorialTest, TheWayOpensAfterTheSkillTreeAndTheExitCountsOnce) {
    BeginDuel();
    // Sent too early, in the middle of the duel, and must have no effect: five seconds after the
    // duel the next level is still not loaded. The same message sent again below opens the way.
    SendToLevel("OnSkillTreeActivated");
    EndDuel({&Teacher()});
    RunSeconds(5);
    ASSERT_FALSE(LevelSettings::Instance->BackgroundLoaded);

    SendToLevel("OnSkillTreeActivated");
    ASSERT_TRUE(RunUntil([] { return !Script().waypoint01->ScriptBlocked; }, 40));
    EXPECT_TRUE(LevelSettings::Instance->BackgroundLoaded);

    // Puts a small scene in place of the real destination, so that the arrival can be checked by
    // name.
    LevelSettings::Instance->NextLevelPath = "Yard";
    pad.Tilt(0, 1);
    RunSeconds(0.3f);
    pad.Tilt(1, 0);
    ASSERT_TRUE(RunUntil([] { return Script().episodeText->Object().ActiveSelf(); }, 30));
    // Sent by hand when the episode text is already up and the hero still walks to the right.
    // Progress must nevertheless end at 1.
    SendToLevel("EventEnd");
    ASSERT_TRUE(RunUntil([] { return World::SceneName() == "Yard"; }));
    EXPECT_EQ(Record().gameDonePercentage, 1);
}

}  // namespace
