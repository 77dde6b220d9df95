/*
 * A doll with one child, Lid, runs through clips and state machines written as YAML, while a
 * listener on the same object records what the animation events bring. Where a test loads the doll
 * with Speed 0, time moves only by its own calls to Advance, so it can place each span exactly on
 * or between keys. The tests that leave Speed out let frames and the clock drive the animator
 * instead. Expected strings such as "1234" are the Mark numbers in the order they were sent.
 */
#include "engine/animation/animator.h"

#include "support/game_test.h"

namespace {

class EventListener : public Component {
public:
    static void Describe(TypeInfo<EventListener>& type) {
        type.Fields(MEMBER(Glow), MEMBER(Caption));
        // The clips call these handlers by name: "Mark 1" in a key becomes Mark(1).
        type.Handlers(MEMBER(Mark), MEMBER(Jump), MEMBER(Scale), MEMBER(Record), MEMBER(Spawn));
    }
    // Numbers are joined without a separator, so one string shows both order and repeats. This
    // stays readable only while the clips use single digits.
    void Mark(int number) { heard += std::to_string(number); }
    // Changes the state from inside an event, and so in the middle of the Advance that sent it.
    void Jump(const std::string& state) { GetComponent<Animator>()->Play(state); }
    void Scale(float factor) { Glow = factor; }
    void Record(const AnimationEvent& event) { last = event; }
    void Spawn(Ref<GameObject> original) { heard += original->name; }

    float Glow = 0;
    std::string Caption;
    std::string heard;
    AnimationEvent last;
};
REGISTER_COMPONENT(EventListener);

class AnimatorTest : public GameTest {
protected:
    AnimatorTest() {
        AddContent("templates/things/spark.yaml", "name: spark");
        // The number in a key is how long it lasts, and its events belong to its start. Wave has
        // keys at 0, 0.1 and 0.3 and ends at 0.4 seconds; a lap of idle takes 1 second with events
        // at 0 and 0.5; other has events at 0, 0.2 and 0.4 and lasts 0.8. The expected strings in
        // the tests follow from these times, so a changed duration means working them out again.
        AddContent("clips/doll.yaml", R"(
poses: {shut: {}, open: {Lid: [0, 90], Lid.at: [0, 2, 0]}}
clips:
  idle: {loop: true, keys: [[shut, 0.5, Mark 0], [shut, 0.5, Mark 9]]}
  wave: {keys: [[shut, 0.1, Mark 1, Mark 2], [open, 0.2, Mark 3, Drive = 0.5], [open, 0.1, Mark 4]]}
  other: {keys: [[shut, 0.2, Mark 6], [shut, 0.2, Mark 7], [shut, 0.4, Mark 8]]}
  cut: {keys: [[shut, 0.1, Mark 1, Jump Wave, Mark 5], [shut, 0.1, Mark 5]]}
  talk: {keys: [[shut, 1, Scale 0.25, Record 3 Hand 0.5 Sounds/bell, Spawn things/spark]]}
  lamp:
    blend: smooth
    keys:
      - [{self.EventListener.Glow: 0, self.EventListener.Caption: dark, Lid.active: false}, 1]
      - [{self.EventListener.Glow: 4, self.EventListener.Caption: lit, Lid.active: true, Lid.scale: 3}, 1]
)");
        // Order is latched and Wait is not, and only Talk is locked. Several tests rest on the
        // starting values: with Order at -1 the transition from any state stays quiet, while with
        // Wait at 0 Ready would leave for Wave at once.
        AddContent("animators/doll.yaml", R"(
parameters: {Rate: 1, Order: -1, Wait: 0}
latched: [Order]
states:
  Idle: doll/idle
  Wave: {clip: doll/wave, slot: Greeting, speed: Rate, then: Idle}
  Ready: {prepares: Wave}
  Cut: doll/cut
  Talk: {clip: doll/talk, locked: true}
transitions:
  - {from: any, to: Wave, when: Order == 1 and not Wait}
  - {from: Ready, to: Wave, when: Wait <= 0}
)");
    }

    // The fields go into the Animator's braces as they are, so a test that passes its own must
    // repeat "Speed: 0" if it wants to move time by hand.
    void Load(const std::string& fields = "Machine: doll, Speed: 0") {
        LoadSceneText("name: Doll\nAnimator: {" + fields +
                      "}\nEventListener: {}\nchildren: [{name: Lid, at: [1, 0, 0]}]");
        animator = Find<Animator>("Doll");
        listener = Find<EventListener>("Doll");
        // The lamp clip switches the lid off, so the search must include inactive objects.
        lid = World::Find("Lid", Search::IncludeInactive);
    }

    Ref<Animator> animator;
    Ref<EventListener> listener;
    Ref<GameObject> lid;
};

TEST_F(AnimatorTest, AnAdvanceSendsEveryCrossedEventOnceInOrder) {
    // In the case that carries over, a span of 1 uses 0.4 seconds for Wave and leaves 0.6 for
    // Idle, which crosses its events at 0 and 0.5: "1234" and then "09". For the loop, 2.25
    // seconds cross 0, 0.5, 1, 1.5 and 2, and the last quarter reaches 2.5. In Cut, the Mark 5
    // that follows the jump in the same key is dropped too.
    const struct {
        const char* what;
        std::string state;
        std::vector<float> spans;
        std::string heard;
        std::string endState;
    } cases[] = {
        {"playing alone sends nothing", "Wave", {}, "", "Wave"},
        {"time 0 counts, once", "Wave", {0, 0}, "12", "Wave"},
        {"one long span", "Wave", {0.35f}, "1234", "Wave"},
        {"spans that end on a key", "Wave", {0.05f, 0.05f, 0.1f, 0.1f}, "1234", "Wave"},
        {"the rest carries into the next state", "Wave", {1}, "123409", "Idle"},
        {"every lap of a loop", "Idle", {2.25f, 0.25f}, "090909", "Idle"},
        {"a handler's state drops the old events", "Cut", {1}, "1", "Wave"},
        {"and sends its own at the next advance", "Cut", {1, 0}, "112", "Wave"},
    };
    for (const auto& each : cases) {
        // A fresh doll for each case, so that the listener's string starts empty.
        Load();
        animator->Play(each.state);
        for (float span : each.spans) animator->Advance(span);
        EXPECT_EQ(listener->heard, each.heard) << each.what;
        EXPECT_EQ(animator->CurrentState().Text(), each.endState) << each.what;
    }
}

TEST_F(AnimatorTest, OnlyPlayingWithATimeRestarts) {
    Load();
    animator->Play("Wave");
    animator->SetFloat("Rate", 2);
    animator->Advance(0.1f);
    animator->Play("Wave");
    // At rate 2 a span of 0.1 moves the clip 0.2 seconds, half of its 0.4. Playing the same state
    // again without a time has left that alone.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
    // A quarter of Wave is 0.1 seconds, exactly on the key with Mark 3, so even an advance by 0
    // sends it a second time.
    animator->Play("Wave", 0.25f);
    animator->Advance(0);
    EXPECT_EQ(listener->heard, "1233");
}

TEST_F(AnimatorTest, CurvesAndTransformsReturnToRestWithTheirClip) {
    Load();
    // 0.3 of Wave is 0.12 seconds, just inside the open key. Play poses the doll by itself,
    // without an Advance. The pose's offset is added to the lid's own place, (1, 0, 0) + (0, 2,
    // 0), and its 90 degrees turn the lid to face along x.
    animator->Play("Wave", 0.3f);
    EXPECT_EQ(animator->GetFloat("Drive"), 0.5f);
    EXPECT_EQ(lid->LocalPosition(), Vec3(1, 2, 0));
    EXPECT_NEAR(lid->Forward().x, 1, 1e-5f);
    animator->Play("Idle");
    EXPECT_EQ(animator->GetFloat("Drive"), 0);
    EXPECT_EQ(lid->LocalPosition(), Vec3(1, 0, 0));
    EXPECT_NEAR(lid->Forward().z, 1, 1e-5f);
}

TEST_F(AnimatorTest, AnOverrideTakesOverWhilePlayingAndOnlyForItsAnimator) {
    Load();
    const Ref<Animator> twin = World::Instantiate(&animator->Object())->GetComponent<Animator>();
    animator->Play("Wave");
    animator->Advance(0.15f);
    // The new clip goes on from the same share of its length, not from the same second. 0.15 of
    // 0.4 becomes 0.3 of 0.8, and 0.2 more reaches 0.5, which crosses only the event at 0.4.
    // Carried over in seconds, 0.15 to 0.35 would have sent Mark 7 instead.
    animator->SetOverride("Greeting", Asset<AnimationClip>("doll/other"));
    animator->Advance(0.2f);
    EXPECT_EQ(listener->heard, "1238");
    EXPECT_EQ(twin->ClipIn("Greeting").Path(), "doll/wave");
    // An empty asset takes the override away, and the state's own clip is back.
    animator->SetOverride("Greeting", {});
    EXPECT_EQ(animator->ClipIn("Greeting").Path(), "doll/wave");
}

TEST_F(AnimatorTest, ALatchedParameterOutlivesItsResetUntilOneAdvance) {
    Load();
    animator->SetInteger("Order", 1);
    // The reset comes before any Advance has seen the 1. The latch keeps the 1 for the transitions
    // of the next advance, while GetFloat already reads -1.
    animator->SetInteger("Order", -1);
    animator->Advance(0);
    EXPECT_EQ(animator->CurrentState().Text(), "Wave");
    EXPECT_EQ(animator->GetFloat("Order"), -1);

    animator->Play("Talk");
    animator->SetInteger("Order", 1);
    animator->Advance(0);
    EXPECT_EQ(animator->CurrentState().Text(), "Talk") << "a locked state ignores transitions from any";
}

TEST_F(AnimatorTest, APreparingStateHoldsTheFirstKeyAndSendsItsEventsOnce) {
    Load();
    animator->SetFloat("Wait", 1);
    animator->Play("Ready");
    // Even five seconds in Ready send only the events of Wave's first key.
    animator->Advance(5);
    EXPECT_EQ(listener->heard, "12");
    animator->SetFloat("Wait", 0);
    // The advance that takes the transition doesn't yet get to Mark 3 at 0.1 seconds; the next one
    // does. Marks 1 and 2 were sent while preparing and must not come again.
    animator->Advance(0.1f);
    EXPECT_EQ(listener->heard, "12") << "the strike is seen to begin before it lands";
    animator->Advance(0.1f);
    EXPECT_EQ(listener->heard, "123");
}

TEST_F(AnimatorTest, EventsCarryEachKindOfArgument) {
    Load("Machine: doll, StartState: Talk");
    // Speed isn't 0 here, so one ordinary frame is enough to send the events at time 0.
    RunFrames(1);
    EXPECT_EQ(listener->Glow, 0.25f);
    EXPECT_EQ(listener->heard, "spark");
    // Record's arguments "3 Hand 0.5 Sounds/bell" each land in the event field of their own kind,
    // although the text and the decimal number stand in another order than these checks.
    EXPECT_EQ(listener->last.intParameter, 3);
    EXPECT_EQ(listener->last.floatParameter, 0.5f);
    EXPECT_EQ(listener->last.stringParameter, "Hand");
    EXPECT_EQ(listener->last.sound.Path(), "Sounds/bell");
}

TEST_F(AnimatorTest, ALoneClipRunsByItselfAndSetsFields) {
    Load("Clip: doll/lamp");
    Clock::SetScale(1);
    RunSeconds(0.5f);
    // Halfway through a smooth blend from 0 to 4 is 2. The first key gives the lid no scale, so it
    // starts from its own 1 and is at 2 on the way to 3. The caption and the active flag can't be
    // blended and wait for the next key, at 1 second.
    EXPECT_NEAR(listener->Glow, 2, 0.01f);
    EXPECT_NEAR(lid->LocalScale().y, 2, 0.01f);
    EXPECT_EQ(listener->Caption, "dark");
    EXPECT_FALSE(lid->ActiveSelf());
    Clock::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(listener->Caption, "dark");
    // With the clock at scale 0 the clip stood still at 0.5 seconds. In real time one more second
    // takes it to 1.5, past the key that lights the lamp.
    animator->RealTime = true;
    RunSeconds(1);
    EXPECT_EQ(listener->Caption, "lit");
    EXPECT_TRUE(lid->ActiveSelf());
}

TEST_F(AnimatorTest, ADerivedMachineAddsToItsBaseAndGoesFirst) {
    AddContent("animators/puppet.yaml", R"(
base: doll
states: {Wave: {clip: doll/other}, Bow: doll/wave}
transitions: [{from: Idle, to: Bow, when: Order == 1}]
)");
    Load("Machine: puppet, Speed: 0");
    // The puppet's Wave names only a clip, yet the slot Greeting still leads to it: what a derived
    // state leaves out stays as in the base.
    EXPECT_EQ(animator->ClipIn("Greeting").Path(), "doll/other");
    animator->SetInteger("Order", 1);
    // Wait rules out the base's transition from any state to Wave, so only the puppet's own
    // transition can fire here.
    animator->SetBool("Wait", true);
    animator->Advance(0);
    EXPECT_EQ(animator->CurrentState().Text(), "Bow");
}

TEST_F(AnimatorTest, BadClipsAreNamedWithTheirLine) {
    AddContent("clips/bad.yaml", R"(rig: human
poses: {loop1: loop2, loop2: loop1, typo: {hnadR: 1}}
patterns: {needy: {keys: [[$pose, 1]]}}
clips:
  unknown: {keys: [[nowhere, 1]]}
  circular: {keys: [[loop1, 1]]}
  misspelt: {keys: [[typo, 1]]}
  unfilled: {base: needy}
  instant: {keys: [[{}, 0]]}
)");
    const std::pair<std::string, std::string> cases[] = {
        {"unknown", "bad.yaml:5"},          {"circular", "based on itself"},
        {"misspelt", "no control 'hnadR'"}, {"unfilled", "no value for $pose"},
        {"instant", "longer than 0"},
    };
    for (const auto& [clip, error] : cases) {
        // A clip that can't be built gives null rather than an exception, and its reason is left
        // in the log.
        EXPECT_EQ(Asset<AnimationClip>("bad/" + clip).Get(), nullptr) << clip;
        EXPECT_TRUE(TookError(error)) << clip;
    }
}

}  // namespace
