#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace {

/// A stack, shared by the broadcasts that run inside each other, so that they allocate nothing.
std::vector<GameObject*> receivers;

void ListReceivers(GameObject& object, std::string_view message) {
    if (!object.ActiveInHierarchy()) return;
    if (object.HasHandler(message)) receivers.push_back(&object);
    for (GameObject* child : object.ChildView()) ListReceivers(*child, message);
}

bool Reported(bool answered, const GameObject& receiver, std::string_view message, Delivery delivery) {
    if (!answered && delivery == Delivery::Required)
        Log::ErrorOnce("the message {} to {} has no receiver", message, receiver.Path());
    return answered;
}

}  // namespace

bool GameObject::Deliver(std::string_view message, const MessageArgument& argument) {
    if (!activeInHierarchy) return false;
    bool answered = false;
    // By index: a handler may add components, which do not hear this message.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i];
        const TypeDescription::Handler* handler = component->Type().Description().FindHandler(message);
        if (!handler || component->doomed) continue;
        bool fitted = true;
        Guarded(component->Type().name, message, [&] { fitted = (*handler)(component, argument); });
        answered |= fitted;
    }
    return answered;
}

// The receivers are listed first, so whatever a handler creates does not hear the message that made it.
bool GameObject::DeliverBelow(std::string_view message, const MessageArgument& argument) {
    const size_t first = receivers.size();
    ListReceivers(*this, message);
    bool answered = false;
    for (size_t i = first; i < receivers.size(); ++i) answered |= receivers[i]->Deliver(message, argument);
    receivers.resize(first);
    return answered;
}

bool GameObject::Send(std::string_view message, const MessageArgument& argument, Delivery delivery) {
    // An object that is hidden is not expected to answer.
    return activeInHierarchy && Reported(Deliver(message, argument), *this, message, delivery);
}

bool GameObject::Broadcast(std::string_view message, const MessageArgument& argument, Delivery delivery) {
    return activeInHierarchy && Reported(DeliverBelow(message, argument), *this, message, delivery);
}

bool GameObject::HasHandler(std::string_view message) const {
    return std::ranges::any_of(components, [message](const Component* component) {
        return component->Type().Description().FindHandler(message) != nullptr;
    });
}
