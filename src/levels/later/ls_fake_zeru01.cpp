#include "levels/later/ls_fake_zeru01.h"

#include "characters/char_controller.h"
#include "combat_data/attack_id.h"
#include "engine/input/controller.h"
#include "engine/input/input.h"

namespace {

constexpr float START_AFTER_KEY = 0.5f;
constexpr int STRIKE = AttackId::Strike1;
constexpr int LEFT = -1;
constexpr int RIGHT = 1;
/// What the footman has left for the last exchange.
constexpr int LAST_STAND_LIFE = 10;

Vec3 At(const Ref<ScriptController>& soldier, const Vec3& offset) {
    return soldier->Object().LocalPosition() + offset;
}

}  // namespace

void LS_FakeZeru01::Describe(TypeInfo<LS_FakeZeru01>& type) {
    type.Inherits<LS_Zeru01>();
    type.Fields(MEMBER(archer), MEMBER(foot), MEMBER(infant));
    type.Handlers(MEMBER(Event6), MEMBER(Event7), MEMBER(Event8), MEMBER(Event9), MEMBER(Event10),
                  MEMBER(Event11), MEMBER(Event5));
}
REGISTER_COMPONENT(LS_FakeZeru01);

// A second press starts a second chain beside the first: the take is the cameraman's to judge.
void LS_FakeZeru01::OnStep() {
    LS_Zeru01::OnStep();
    static const int backspace = Elements::Find(ControllerType::Keyboard, "Backspace")->index;
    if (Input::Keyboard().GetButtonDown(backspace)) TimeEvent(START_AFTER_KEY, 6);
}

// The footman steps up while the archer turns and looses at him.
void LS_FakeZeru01::Event6() {
    WalkTo(foot, At(foot, {6, 0, 0}), 7);
    archer->Rotate(LEFT);
    TimeEvent(0.2f, [this] { archer->Strike(STRIKE); });
    TimeEvent(2.5f, [this] { WalkTo(archer, At(archer, {}), 8); });
}

void LS_FakeZeru01::Event7() {
    foot->Strike(STRIKE);
    TimeEvent(1.5f, [this] { WalkTo(infant, At(infant, {2, 0, -2.5f}), 10); });
}

void LS_FakeZeru01::Event8() {
    archer->Strike(STRIKE);
    TimeEvent(0.3f, [this] { RunTo(archer, At(archer, {-9.5f, 0, 3}), 9); });
}

// The archer has run out of the picture.
void LS_FakeZeru01::Event9() {}

void LS_FakeZeru01::Event10() {
    infant->Strike(STRIKE);
    TimeEvent(1, [this] { WalkTo(foot, At(foot, {-0.9f, 0, 2.6f}), 11); });
}

// One blow from falling, the footman turns for a last swing, and the infantryman walks off.
void LS_FakeZeru01::Event11() {
    foot->Rotate(RIGHT);
    foot->GetComponent<CharController>()->CurrentLife = LAST_STAND_LIFE;
    TimeEvent(0.1f, [this] {
        foot->Rotate(RIGHT);
        foot->Strike(STRIKE);
    });
    TimeEvent(0.5f, [this] { WalkTo(infant, At(infant, {-7, 0, 0})); });
}
