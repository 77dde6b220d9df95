/*
 * Reports raw pointer inputs on a small screen canvas and compares the events its recorders then
 * write, as "Name:event ", into one shared string. After queues the inputs, runs one frame to
 * deliver them and hands over the string, leaving it empty, so each expectation covers one batch.
 * Where a pointer is and what it has pressed carry over from one batch to the next within a test.
 */
#include "engine/ui/pointer_events.h"

#include "engine/input/pointers.h"
#include "support/game_test.h"

namespace {

std::string heard;

class PointerRecorder : public PointerHandler {
public:
    static void Describe(TypeInfo<PointerRecorder>&) {}

    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerDown(const PointerEvent& event) override { Note("down" + Suffix(event)); }
    void OnPointerClick(const PointerEvent& event) override { Note("click" + Suffix(event)); }
    void OnScroll(const PointerEvent& event) override { Note(fmt::format("scroll{}", event.scroll)); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }

    bool HearsEveryButton() const override { return everyButton; }

    bool everyButton = false;

private:
    static std::string Suffix(const PointerEvent& event) {
        // In the order of MouseButton's values, which index it; at throws for a value past the
        // fifth.
        constexpr std::array<std::string_view, 5> NAMES{"left", "right", "middle", "fourth", "fifth"};
        return event.IsPrimary() ? "" : fmt::format("({})", NAMES.at(static_cast<size_t>(event.button)));
    }
    void Note(std::string_view what) const { heard += fmt::format("{}:{} ", Object().name, what); }
};
REGISTER_COMPONENT(PointerRecorder);

using enum PointerInput::Kind;

class PointerEventsTest : public GameTest {
protected:
    // B covers the right half of A, by way of a child.
    PointerEventsTest() {
        // A spans x from 0 to 100 and B's child 50 to 150. Decoration comes last in the scene but
        // is not a pointer target, so its recorder hears nothing.
        LoadSceneText(R"(
Canvas: {space: Screen}
children:
  - {name: A, RectTransform: {anchor: BottomLeft, size: 100}, Image: {pointerTarget: true}, PointerRecorder: {}}
  - name: B
    PointerRecorder: {}
    children: [{at: [50, 0], RectTransform: {anchor: BottomLeft, size: 100}, Image: {pointerTarget: true}}]
  - {name: Decoration, base: ui/fill, Image: {fit: Solid}, PointerRecorder: {}}
)");
    }

    std::string After(std::initializer_list<PointerInput> inputs) {
        for (const PointerInput& input : inputs) Pointers::Report(input);
        RunFrames(1);
        return std::exchange(heard, "");
    }
};

TEST_F(PointerEventsTest, ATapClicksTheTopmostTarget) {
    // At x = 70 both lie under the pointer and B, later in the scene, wins. The move by one pixel
    // each way is too short to begin a drag, so the release still clicks.
    EXPECT_EQ(After({{Down, 0, {70, 10}},
                     {Move, 0, {71, 11}},
                     {Scroll, 0, {71, 11}, 2},
                     {Up, 0, {71, 11}},
                     {Leave, 0}}),
              "B:enter B:down B:scroll2 B:up B:click B:exit ");
    EXPECT_EQ(After({{Down, 0, {300, 10}}, {Up, 0, {300, 10}}}), "");
}

TEST_F(PointerEventsTest, EachFingerStaysWithWhatItPressed) {
    EXPECT_EQ(After({{Down, 0, {10, 10}}, {Down, 1, {120, 10}}}), "A:enter A:down B:enter B:down ");
    EXPECT_EQ(After({{Move, 0, {80, 10}}}), "A:exit B:enter A:begin A:drag ");
    // Finger 0 was dragged off A and is released over B: A, which it pressed, gets the up and no
    // click.
    EXPECT_EQ(After({{Up, 0, {80, 10}}}), "A:up A:end ");
    EXPECT_EQ(After({{Up, 1, {120, 10}}}), "B:up B:click ");
}

TEST_F(PointerEventsTest, APressEndsWithoutAClickWhenPointerOrTargetGoes) {
    EXPECT_EQ(After({{Down, 0, {10, 10}}, {Leave, 0}}), "A:enter A:down A:exit A:up ");
    After({{Down, 0, {70, 10}}});
    World::Destroy(World::Find("B"));
    // B was destroyed with the press on it, so nobody gets the up; the pointer now merely enters
    // A, which B had covered.
    EXPECT_EQ(After({{Up, 0, {70, 10}}}), "A:enter ");
}

// The left button and fingers reach every handler as they always have; the other buttons only those that
// ask for them, and a left press takes over from one of theirs.
TEST_F(PointerEventsTest, OtherMouseButtonsReachOnlyTheHandlersThatAskForThem) {
    using enum MouseButton;
    constexpr int MOUSE = PointerInput::MOUSE;
    const auto right = [](PointerInput::Kind kind, Vec2 at) {
        return PointerInput{kind, MOUSE, at, 0, Right};
    };
    EXPECT_EQ(After({right(Down, {70, 10}), right(Up, {70, 10})}), "B:enter ");
    EXPECT_EQ(After({{Down, MOUSE, {70, 10}}, {Up, MOUSE, {70, 10}}}), "B:down B:up B:click ");

    World::Find("B")->GetComponent<PointerRecorder>()->everyButton = true;
    EXPECT_EQ(After({right(Down, {70, 10}), right(Up, {70, 10})}), "B:down(right) B:up B:click(right) ");
    // The left press ends the right one with an up but no click, and the right button's own
    // release then goes unheard.
    EXPECT_EQ(
        After({right(Down, {70, 10}), {Down, MOUSE, {70, 10}}, right(Up, {70, 10}), {Up, MOUSE, {70, 10}}}),
        "B:down(right) B:up B:down B:up B:click ");
    // A right press during a left one is ignored, along with its release.
    EXPECT_EQ(
        After({{Down, MOUSE, {70, 10}}, right(Down, {70, 10}), right(Up, {70, 10}), {Up, MOUSE, {70, 10}}}),
        "B:down B:up B:click ");
}

}  // namespace
