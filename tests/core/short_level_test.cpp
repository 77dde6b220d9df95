/*
 * A virtual pad plays one small level from its first fight through a paused cutscene, a barrel and
 * a chest to the scene that follows. The level script's handlers send the guide running, play a
 * line, end the script and, once the chest is open, roll a weapon and complete the level. The test
 * then resets Persistence and looks in slot 0 for the new scene, level and weapon. Each step
 * starts where the last one left the hero, so steps that later ones build on are ASSERTs.
 */
#include "camera_fx/camera_parent_behavior.h"
#include "core/objects/script_controller.h"
#include "support/level_test.h"
#include "ui/gui_driver.h"

namespace {

class LS_ShortLevel : public LevelScript {
public:
    Ref<ScriptController> guide;

    static void Describe(TypeInfo<LS_ShortLevel>& type) {
        type.Inherits<LevelScript>();
        type.Fields(MEMBER(guide));
        type.Handlers(MEMBER(Event000), MEMBER(Event1), MEMBER(Event2), MEMBER(ChestOpened));
    }

    void Event000() {
        LevelSettings::BeginScript();
        guide->Goto(ScriptTarget::Runto, {22, 0, 2}, 1);
    }
    void Event1() { PlayLine("Test/A", 0.2f, 2); }
    void Event2() { LevelSettings::EndScript(); }
    void ChestOpened() {
        // Both timers start at once, so the level is due to complete half a second after the
        // weapon is rolled, not a full second. The test checks that the second timer waits while
        // the equipment dialog is open.
        TimeEvent(0.5f, [] { RollNewWeapon(); });
        TimeEvent(1, [] {
            CompleteLevel(200);
            LevelSettings::FinishLevelG();
        });
    }
};
REGISTER_COMPONENT(LS_ShortLevel);

class ShortLevelTest : public LevelTest {
protected:
    static float CameraX() { return CameraParentBehavior::Instance->Object().Position().x; }

    // Steers along x alone. The tilt is always full, since Sign gives 1 even for 0, and the result
    // tells whether x came within 0.15 in 15 seconds. The hero has 0.3 seconds to settle after the
    // release, so he may end up a little farther off than that.
    [[nodiscard]] bool WalkTo(float x) {
        pad.Tilt(Sign(x - Position().x), 0);
        const bool arrived = RunUntil([&] { return std::abs(Position().x - x) < 0.15f; }, 15);
        pad.ReleaseAll();
        RunSeconds(0.3f);
        return arrived;
    }

    [[nodiscard]] bool StrikeUntil(const std::function<bool()>& done) {
        // The condition is asked before each blow, so nothing is tapped if it already holds. 30
        // blows of up to 0.7 seconds give up after about 21 seconds.
        for (int blows = 0; blows < 30 && !done(); ++blows) {
            pad.Tap(PadElement::A);
            (void)RunUntil(done, 0.7f);
        }
        return done();
    }
};

TEST_F(ShortLevelTest, IsPlayedToItsEndWithAPad) {
    Persistence::Instance->currentSlot = 0;
    const int firstLevel = Record().charLevel;
    World::LoadSceneNow("ShortLevel");

    ASSERT_TRUE(WalkTo(13.8f));
    EXPECT_EQ(LevelSettings::NumAlive(), 1);
    pad.Tilt(1, 0);
    RunSeconds(4);
    EXPECT_FLOAT_EQ(CameraX(), 10) << "the blocker holds the camera";
    EXPECT_LT(Position().x, 20) << "and the screen's edge holds the hero";

    ASSERT_TRUE(WalkTo(16.2f));
    ASSERT_TRUE(StrikeUntil([] { return !LevelSettings::AnyAlive(); }));
    ASSERT_TRUE(RunUntil(LevelSettings::IsScriptActive, 1));

    RunSeconds(0.5f);
    const Ref<GameObject> guide = World::Find("Guide");
    // The pause falls half a second into the guide's run, so a guide or camera that ignored it
    // would have moved by the end of the ten seconds.
    LevelSettings::SetPause(true);
    const Vec3 guideAtPause = guide->Position();
    const float cameraAtPause = CameraX();
    RunSeconds(10);
    EXPECT_EQ(guide->Position(), guideAtPause);
    EXPECT_EQ(CameraX(), cameraAtPause);
    LevelSettings::SetPause(false);

    ASSERT_TRUE(RunUntil([] { return LevelSettings::GetVoiceAudioSource()->IsPlaying(); }));
    // The target that Event000 gave to Goto, with some slack for where the run stops.
    EXPECT_NEAR(guide->LocalPosition().x, 22, 0.3f);
    EXPECT_NEAR(guide->LocalPosition().z, 2, 0.4f);
    // The voice goes on in real time, but the line's end is only noticed in play.
    LevelSettings::SetPause(true);
    RunSeconds(10);
    EXPECT_TRUE(LevelSettings::IsScriptActive()) << "the line's end event waits for the pause to end";
    LevelSettings::SetPause(false);
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }));

    ASSERT_TRUE(WalkTo(26.7f));
    ASSERT_TRUE(StrikeUntil([] { return !World::Find("Intact"); }));
    RunSeconds(1);
    ASSERT_TRUE(WalkTo(34));
    EXPECT_EQ(Hero().TempShields, 20) << "from the barrel's crystal";

    // Sets a known start for the drop: either life goes from 100 to 150, or the barrel's 20
    // shields become 40.
    Hero().CurrentLife = 100;
    ASSERT_TRUE(StrikeUntil(GUIDriver::IsEquipmentActive));
    EXPECT_TRUE(Hero().CurrentLife == 150 || Hero().TempShields == 40) << "what the chest dropped";
    RunSeconds(3);
    EXPECT_FALSE(LevelSettings::IsFinishing()) << "the script's timer waits for the dialog";
    ASSERT_TRUE(StrikeUntil(LevelSettings::IsFinishing));
    ASSERT_TRUE(RunUntil([] { return World::SceneName() == "AfterShortLevel"; }));

    RunFrames(1);
    Persistence::Instance->Reset();
    EXPECT_EQ(Persistence::Instance->GetSlot(0)->currentScene, "AfterShortLevel");
    EXPECT_GT(Persistence::Instance->GetSlot(0)->charLevel, firstLevel);
    EXPECT_TRUE(Persistence::Instance->GetSlot(0)->weapons[1]) << "the weapon from the chest";
}

}  // namespace
