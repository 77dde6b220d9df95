/*
 * Relays a trigger's contacts along one of two routes. Enter and exit both go through Relay, which
 * is given a message for the receiver and a hook for the parent, and uses just one of them.
 */
#include "ai/translate_collision_to_parent.h"

#include "engine/physics/collider.h"

void TranslateCollisionToParent::Describe(TypeInfo<TranslateCollisionToParent>& type) {
    type.Fields(MEMBER(receiver), MEMBER(sendExit), MEMBER(enterEventPFX), MEMBER(exitEventPFX));
}
REGISTER_COMPONENT(TranslateCollisionToParent);

void TranslateCollisionToParent::OnTriggerEnter(Ref<Collider> other) {
    Relay(EnterMessage(), &Component::OnTriggerEnter, other);
}

void TranslateCollisionToParent::OnTriggerExit(Ref<Collider> other) {
    if (sendExit) Relay(ExitMessage(), &Component::OnTriggerExit, other);
}

void TranslateCollisionToParent::Relay(const std::string& message, void (Component::*hook)(Ref<Collider>),
                                       Ref<Collider> other) {
    // A receiver takes precedence, and the parent then hears nothing.
    if (receiver) {
        receiver->Send(message, other);
        return;
    }
    // This route needs a parent. The hook is virtual, so calling through the member pointer
    // reaches each component's own override.
    for (const Ref<Component>& component : Object().Parent()->GetComponents<Component>())
        ((*component).*hook)(other);
}

void TranslateCollisionToParent::Validate() const {
    // The parent's route uses no message names, so there is nothing to verify.
    if (!receiver) return;
    if (!receiver->HasHandler(EnterMessage())) Complain("nobody answers " + EnterMessage());
    if (sendExit && !receiver->HasHandler(ExitMessage())) Complain("nobody answers " + ExitMessage());
}
