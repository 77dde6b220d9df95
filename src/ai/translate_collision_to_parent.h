#pragma once

#include "engine/scene/component.h"

/// Passes its trigger's contacts on: to `receiver` as the message "OnTriggerEnter" or "OnTriggerExit" with a
/// suffix and the collider, or without one to its parent as that object's own contacts.
class TranslateCollisionToParent : public Component {
public:
    Ref<GameObject> receiver;
    bool sendExit = false;
    std::string enterEventPFX;
    std::string exitEventPFX;

    static void Describe(TypeInfo<TranslateCollisionToParent>& type);
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void Validate() const override;

private:
    std::string EnterMessage() const { return "OnTriggerEnter" + enterEventPFX; }
    std::string ExitMessage() const { return "OnTriggerExit" + exitEventPFX; }
    void Relay(const std::string& message, void (Component::*hook)(Ref<Collider>), Ref<Collider> other);
};
