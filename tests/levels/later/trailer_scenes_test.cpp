#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "engine/input/virtual_devices.h"
#include "levels/later/ls_fake_tutorial_script.h"
#include "levels/later/ls_fake_zeru01.h"
#include "support/scene_visit_test.h"

namespace {

using FakeZeruTest = SceneVisitTest<LS_FakeZeru01>;

// Nothing happens until the key; then the footman walks in, and ends the take one blow from falling.
TEST_F(FakeZeruTest, BackspaceStartsTheFightAndTheFootmanEndsItWithTenLife) {
    Arrive("FakeZeru01");
    CharController& foot = *Level().foot->GetComponent<CharController>();
    const float start = foot.Object().LocalPosition().x;
    RunSeconds(1);
    EXPECT_FLOAT_EQ(foot.Object().LocalPosition().x, start);

    VirtualKeyboard::Tap("Backspace");
    RunSeconds(2.5f);
    EXPECT_GT(foot.Object().LocalPosition().x, start + 2);
    ASSERT_TRUE(RunUntil([&] { return foot.CurrentLife == 10; }, 20));
    EXPECT_FALSE(LevelSettings::IsFinishing());
}

// The assault's closing handler would end the script mode that a take may be recorded in.
TEST_F(FakeZeruTest, TheAssaultsClosingHandlerDoesNothingHere) {
    Arrive("FakeZeru01");
    LevelSettings::BeginScript(true);
    Level().Object().Send("Event5");
    RunSteps(1);
    EXPECT_TRUE(LevelSettings::IsScriptActive());
}

using FakeTutorialTest = SceneVisitTest<LS_FakeTutorialScript>;

TEST_F(FakeTutorialTest, BStrikesWithTheFirstSoldierOnly) {
    Arrive("FakeTutorial");
    const CharController& one = *Level().footOne->GetComponent<CharController>();
    const CharController& two = *Level().footTwo->GetComponent<CharController>();
    VirtualKeyboard::Tap("B");
    EXPECT_TRUE(RunUntil([&] { return !one.IsIdle(); }, 0.5f));
    EXPECT_TRUE(two.IsIdle());
}

}  // namespace
