/*
 * Lets the bot play the tutorial with each listed class, and with two players for the last entry,
 * until the script awaits the skill tree. A fresh Playthrough is made for each entry.
 */
#include "lab/bot/playthrough.h"
#include "levels/opening/ls_tutorial_script.h"
#include "support/game_test.h"

namespace {

using TutorialPlaythrough = GameTest;

TEST_F(TutorialPlaythrough, EveryClassCanDoEveryExercise) {
    using enum CharClass;
    for (const auto& [charClass, players] :
         {std::pair{Warrior, 1}, {Rogue, 1}, {Mage, 1}, {Archer, 1}, {Archer, 2}}) {
        SCOPED_TRACE(EnumName(charClass));
        Playthrough::Options options;
        options.from = "Tutorial";
        options.charClass = charClass;
        options.players = players;
        options.level = 0;
        Playthrough play(options);
        RunFrames(1);

        const Ref<LS_TutorialScript> script = LevelScript::Instance.As<LS_TutorialScript>();
        // At most 18000 frames, so an exercise the bot cannot do ends in a failed check.
        for (int frame = 0; frame < 5 * 60 * 60 && !script->AwaitsSkillTree(); ++frame) {
            play.Observe();
            play.PressButtons();
            RunFrames(1);
        }
        EXPECT_EQ(script->CurrentLesson(), LS_TutorialScript::Lesson::Done);
        EXPECT_TRUE(script->AwaitsSkillTree());
    }
}

}  // namespace
