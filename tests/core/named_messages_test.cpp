/*
 * Checks that a timed event is sent under its plain, unpadded number, and that a number which no
 * handler answers leaves an error.
 */
#include "core/level_events.h"
#include "support/level_test.h"

namespace {

/// Answers a padded number, which scene data may name and no event number produces.
class LS_Padded : public LS_Recorder {
public:
    static void Describe(TypeInfo<LS_Padded>& type) {
        type.Inherits<LS_Recorder>();
        type.Handler("Event010", &LS_Padded::Padded);
    }

private:
    void Padded() { heard.push_back(10); }
};
REGISTER_COMPONENT(LS_Padded);

using NamedMessagesTest = LevelTest;

TEST_F(NamedMessagesTest, ANumberedEventIsNeverPaddedAndMustBeAnswered) {
    Enter("base: kits/yard\nLS_Padded: {}");
    // The handler answers to Event010 and not to Event10, so this timer logs an error and the run
    // goes on to event 3.
    Script().TimeEvent(0, 10);
    Script().TimeEvent(0, 3);
    RunSteps(2);
    EXPECT_EQ(Script().heard, Events({3})) << "the timer went on to the next one";
    EXPECT_TRUE(TookError("Event10"));

    SendToLevel("Event010");
    SendLevelEvent(-1);
    EXPECT_EQ(Script().heard, Events({3, 10}));
    EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
