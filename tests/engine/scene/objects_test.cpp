/*
 * Loads small scenes written as YAML, drives them by steps, frames, messages and direct calls, and
 * compares the hooks that ran with what their Probe components wrote into one shared static
 * journal. Load empties that journal once the scene is up, and each reading empties it again, so
 * an expectation lists just what happened since. A function put in a probe's during runs inside
 * its hooks, which lets a test destroy, create or send in the middle of a round.
 */
#include "engine/scene/probe.h"

namespace {

using ObjectsTest = ProbeTest;

constexpr const char* PAIR = "children: [{name: A, Probe: {Friend: '@B'}}, {name: B, Probe: }]";

/// Reads, as it is created, what a link to a later part of the scene holds.
class EarlyReader : public Component {
public:
    Ref<Probe> Later;
    // -1 means OnCreate has not run, -2 that it ran while the link was still empty; otherwise it
    // is the Number read through the link.
    int seen = -1;

    static void Describe(TypeInfo<EarlyReader>& type) { type.Fields(MEMBER(Later)); }
    void OnCreate() override { seen = Later ? Later->Number : -2; }
};
REGISTER_COMPONENT(EarlyReader);

TEST_F(ObjectsTest, EveryCreatePrecedesEveryStartAndHiddenObjectsWait) {
    // The journal is static and outlives each test. Load would drop the creation notes wanted
    // here, so it is emptied before loading instead.
    Probe::Journal();
    LoadSceneText(R"(
children:
  - {name: A, Probe: }
  - {name: Off, Probe: {enabled: false}}
  - {name: Hidden, active: false, Probe: }
)");
    // Off is created although its component is disabled, and that comes before A is enabled;
    // Hidden, being inactive, gets no hook at all yet.
    EXPECT_EQ(Probe::Journal(), "A.Create Off.Create A.Enable A.Start");

    Find<Probe>("A")->SetEnabled(false);
    Find<Probe>("Hidden")->Object().SetActive(true);
    EXPECT_EQ(Probe::Journal(), "A.Disable Hidden.Create Hidden.Enable");
    RunSteps(1);
    EXPECT_EQ(Probe::Journal(), "Hidden.Start Hidden.Step");
}

TEST_F(ObjectsTest, TheWholeSceneIsReadBeforeAnyHookRuns) {
    Load(
        "children: [{name: R, EarlyReader: {Later: '@Deep/Inner'}}, {name: Deep, children: [{name: Inner, "
        "Probe: {Number: 7}}]}]");
    // R stands before Inner, yet reads its 7: a link not yet set would give -2, and fields not yet
    // read would give 0.
    EXPECT_EQ(Find<EarlyReader>("R")->seen, 7);
}

TEST_F(ObjectsTest, SearchesByTypeFollowTheTreeWithOrWithoutInactiveObjects) {
    Load(R"(
children:
  - {name: A, Probe: , children: [{name: A1, active: false, Probe: }]}
  - {name: B, active: false, Probe: , children: [{name: B1, Probe: }]}
  - {name: C, Probe: {enabled: false}}
)");
    // Made last, and still found where it stands in the tree.
    World::CreateObject("A2", World::Find("A"))->AddComponent<Probe>();
    const auto names = [](Search search) {
        std::string found;
        for (const Ref<Probe>& probe : World::FindComponents<Probe>(search))
            found += probe->Object().name + " ";
        return found;
    };
    // C counts as active, since just its component is disabled; B1 is left out because its parent
    // is inactive.
    EXPECT_EQ(names(Search::ActiveOnly), "A A2 C ");
    EXPECT_EQ(names(Search::IncludeInactive), "A A1 A2 B B1 C ");
}

TEST_F(ObjectsTest, InstantiatingCreatesAtOnceAndStartsLater) {
    AddContent("templates/T.yaml", "Probe: {Number: 4}");
    Load("name: Root");
    const Template original("T");
    EXPECT_EQ(original->GetComponent<Probe>()->Number, 4);
    EXPECT_EQ(Probe::Journal(), "");

    const Ref<GameObject> copy = World::Instantiate(original);
    EXPECT_TRUE(original->IsTemplate() && !copy->IsTemplate());
    EXPECT_EQ(Probe::Journal(), "T.Create T.Enable");
    // What the caller sets now is there when the copy starts.
    const Ref<Probe> probe = copy->GetComponent<Probe>();
    probe->Number = 9;
    int numberAtStart = 0;
    probe->during = [&](std::string_view hook) {
        if (hook == "Start") numberAtStart = probe->Number;
    };
    RunSteps(2);
    EXPECT_EQ(Probe::Journal(), "T.Start T.Step T.Step");
    EXPECT_EQ(numberAtStart, 9);
}

TEST_F(ObjectsTest, DestructionWaitsForTheEndOfTheRound) {
    Load(PAIR);
    const Ref<Probe> a = Find<Probe>("A");
    const Ref<Probe> b = a->Friend;
    a->during = [&](std::string_view hook) {
        if (hook != "Step") return;
        World::Destroy(&a->Object());
        World::Destroy(&b->Object());
        EXPECT_TRUE(a && b);
        EXPECT_FALSE(World::Find("A"));
        EXPECT_TRUE(World::FindComponents<Probe>().empty());
    };
    RunSteps(1);
    // B was marked before its turn, so it has no step; both objects are disabled and destroyed
    // after A's hook has returned.
    EXPECT_EQ(Probe::Journal(), "A.Step A.Disable A.Destroy B.Disable B.Destroy");
    World::CreateObject("Heir")->AddComponent<Probe>();
    EXPECT_EQ(a, nullptr) << "even once its slot is in use again";
    EXPECT_EQ(b, Ref<Probe>());
}

TEST_F(ObjectsTest, ASceneLoadIsDeferredAndSparesWhatIsKept) {
    AddContent("scenes/Next.yaml", "{name: N, Probe: }");
    AddContent("scenes/Sky.yaml", "{name: Sky}");
    Load(PAIR);
    World::KeepAcrossLoads(World::Find("B"));
    World::LoadBackgroundScene("Sky");
    World::LoadScene("Next");
    EXPECT_TRUE(World::Find("A") && World::Find("Sky"));
    RunFrames(1);
    // At the scale of 1.2 that ProbeTest sets, one frame of 1/60 s makes exactly one step of 0.02
    // s. B is kept, so it gets no Disable or Destroy and steps ahead of the newcomer N.
    EXPECT_EQ(Probe::Journal(), "A.Disable A.Destroy N.Create N.Enable N.Start B.Step N.Step");
    EXPECT_FALSE(World::Find("Sky"));
}

TEST_F(ObjectsTest, ACloneHasItsInnerLinksRemapped) {
    Load(R"(
children:
  - {name: Cart, Probe: {Friend: "@Wheel", Thing: "@Road"}, children: [{name: Wheel, Probe: }]}
  - {name: Road}
)");
    const Ref<GameObject> copy = World::Instantiate(World::Find("Cart"));
    // Wheel lies inside what is copied, so the link moves to the copy's own Wheel; Road lies
    // outside, so that link is shared.
    EXPECT_EQ(copy->GetComponent<Probe>()->Friend, copy->Child(0)->GetComponent<Probe>());
    EXPECT_EQ(copy->GetComponent<Probe>()->Thing, World::Find("Road"));
}

TEST_F(ObjectsTest, ReparentingKeepsTheWorldPoseAndTakesOnActivity) {
    Load(R"(
children:
  - {name: A, at: [1, 2, 3], turn: 30, Probe: }
  - {name: Holder, at: [5, 0, 0], turn: [-22, 90, 0], scale: 2, active: false}
)");
    const Ref<GameObject> a = World::Find("A");
    a->SetParent(World::Find("Holder", Search::IncludeInactive));
    EXPECT_LT(Distance(a->Position(), {1, 2, 3}), 1e-5);
    EXPECT_LT(Distance(a->EulerAngles(), {0, 30, 0}), 1e-3);
    EXPECT_EQ(a->WorldScale(), Vec3(1));
    EXPECT_EQ(Probe::Journal(), "A.Disable");
    EXPECT_FALSE(World::FindComponent<Probe>());
    EXPECT_TRUE(World::FindComponent<Probe>(Search::IncludeInactive));
}

TEST_F(ObjectsTest, UsingWhatIsAbsentIsLoggedOnceAndSkipped) {
    Load(PAIR);
    const Ref<Probe> a = Find<Probe>("A");
    World::Destroy(World::Find("B"));
    // The right side is evaluated before the sum is stored, so a failure there leaves Number at 0.
    a->during = [&](std::string_view) { a->Number += 1 + a->Friend->Number; };
    RunSteps(3);
    EXPECT_EQ(a->Number, 0);
    EXPECT_EQ(Log::TakeErrors(),
              std::vector<std::string>{"used an absent Probe (skipped the rest of Probe OnStep)"});

    a->during = [&](std::string_view) { a->Number += 1 + a->Numbers.at(2); };
    RunSteps(3);
    a->during = nullptr;
    EXPECT_EQ(a->Number, 0);
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_TRUE(TookError("skipped the rest of Probe OnStep"));
}

TEST_F(ObjectsTest, MessagesReachTheHandlersThatFit) {
    Load(R"(
name: Root
SubProbe:
children: [{name: Off, Probe: {enabled: false}}, {name: Hidden, active: false, Probe: }]
)");
    const Ref<GameObject> root = World::Find("Root");
    const Ref<Probe> off = Find<Probe>("Off");
    const auto heard = [&](std::string_view message, const MessageArgument& argument) {
        root->Broadcast(message, argument, Delivery::Optional);
        return Probe::Journal();
    };
    // Off hears although its component is disabled; Hidden is inactive and does not. Root answers
    // with SubProbe's own Ping.
    EXPECT_EQ(heard("Ping", {}), "Root.SubPing Off.Ping");
    // A handler without parameters still fits when an argument comes along, while Count and Meet
    // need one of their own type.
    EXPECT_EQ(heard("Ping", 7), "Root.SubPing Off.Ping");
    EXPECT_EQ(heard("ping", {}), "");
    EXPECT_EQ(heard("Count", 7), "Root.Count7 Off.Count7");
    EXPECT_EQ(heard("Count", {}), "");
    EXPECT_EQ(heard("Count", off), "");
    EXPECT_EQ(heard("Meet", off), "Root.MeetOff Off.MeetOff");
    // An empty reference still has the right type, so Meet is called and must cope with it.
    EXPECT_EQ(heard("Meet", Ref<Probe>()), "Root.MeetNobody Off.MeetNobody");
    EXPECT_EQ(heard("Meet", root), "");

    off->during = [&](std::string_view) { root->Send("Count", 1); };
    off->Object().Send("Ping");
    EXPECT_EQ(Probe::Journal(), "Off.Ping Root.Count1");
    off->during = nullptr;

    // Every component that answers is called.
    root->AddComponent<Probe>();
    Probe::Journal();
    root->Send("Count", 3);
    EXPECT_EQ(Probe::Journal(), "Root.Count3 Root.Count3");

    EXPECT_FALSE(root->Send("Event000"));
    EXPECT_TRUE(TookError("Event000"));
}

TEST_F(ObjectsTest, WhatAHandlerCreatesOrHidesDoesNotHearTheBroadcast) {
    Load("{name: Root, Probe: , children: [{name: Shy, Probe: }, {name: Plain, Probe: }]}");
    const Ref<Probe> root = Find<Probe>("Root");
    root->during = [&](std::string_view) {
        World::Find("Shy")->SetActive(false);
        World::CreateObject("New", &root->Object())->AddComponent<Probe>();
    };
    root->Object().Broadcast("Ping");
    root->during = nullptr;
    EXPECT_EQ(Probe::Journal(), "Root.Ping Shy.Disable New.Create New.Enable Plain.Ping");
}

TEST_F(ObjectsTest, DelegatesRunOverASnapshotAndLapseWithTheirOwners) {
    Load(PAIR);
    const Ref<Probe> a = Find<Probe>("A");
    const Ref<Probe> b = a->Friend;
    Delegate<void(int)> event;
    event.Add(a.Get(), &Probe::Count);
    event.Add(b.Get(), &Probe::Count);
    event.Add(b.Get(), &Probe::Ping);
    // Removal affects later calls: the first call goes on with the list it began with. On the
    // second call the entry is already gone, and removing it again does nothing.
    a->during = [&](std::string_view) { event.Remove(b.Get(), &Probe::Count); };
    event(1);
    event(2);
    EXPECT_EQ(Probe::Journal(), "A.Count1 B.Count1 B.Ping A.Count2 B.Ping");
    a->during = nullptr;

    Delegate<int()> question;
    question.Add(a.Get(), [] { return 1; });
    question.Add(b.Get(), [] { return 2; });
    EXPECT_EQ(question(), 2);
    World::Destroy(&b->Object());
    RunFrames(1);
    // B's handler was not removed by hand; it went with its owner.
    EXPECT_EQ(question(), 1);
}

TEST_F(ObjectsTest, StepsFollowTheTimeScaleWhileFramesGoOn) {
    // 60 frames make one real second, and a step takes 0.02 scaled seconds: 1.2 / 0.02 = 60 steps,
    // 0.4 / 0.02 = 20.
    for (const auto& [scale, steps] : {std::pair(1.2f, 60), {1.f, 50}, {0.4f, 20}, {0.f, 0}}) {
        World::Reset();
        Clock::SetScale(scale);
        RunFrames(60);
        EXPECT_EQ(Clock::StepCount(), steps);
        EXPECT_FLOAT_EQ(Clock::Now(), scale);
        EXPECT_FLOAT_EQ(Clock::RealNow(), 1);
    }
}

Routine Nap(Ref<Probe> probe) {
    co_await WaitRealSeconds(0.5f);
    probe->Note("Real");
}

// Waits first on the real clock, through Nap, and then on the scaled one. The reference is passed
// by value so that the coroutine holds its own copy when the caller's loop variable is gone.
Routine Sleep(Ref<Probe> probe) {
    probe->Note("Begin");
    co_await Nap(probe);
    co_await WaitSeconds(1);
    probe->Note("Scaled");
}

TEST_F(ObjectsTest, RoutinesWaitOnEitherClockAndEndWithTheirObject) {
    Load("children: [{name: A, Probe: {enabled: false}}, {name: B, Probe: {enabled: false}}]");
    Clock::SetScale(0);
    for (const Ref<Probe>& probe : World::FindComponents<Probe>()) probe->StartRoutine(Sleep(probe));
    RunFrames(29);
    EXPECT_EQ(Probe::Journal(), "A.Begin B.Begin");
    // 29 frames are short of the half second and the 30th completes it.
    RunFrames(1);
    EXPECT_EQ(Probe::Journal(), "A.Real B.Real");
    RunSeconds(5);
    World::Destroy(World::Find("B"));
    Clock::SetScale(2);
    RunSeconds(0.5f);
    // Half a real second at scale 2 is the one scaled second A waits for. B's component was
    // disabled all along, so it gets a Destroy without a Disable.
    EXPECT_EQ(Probe::Journal(), "B.Destroy A.Scaled");
}

}  // namespace
