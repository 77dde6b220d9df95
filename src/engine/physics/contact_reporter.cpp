/*
 * Compares the contacts gathered in one step with those of the step before and calls the matching
 * hooks on both sides. Add collects contacts in a fixed side order, and Report sorts them, tells
 * the exits first and then keeps the list for the next comparison. Hooks run while Report walks
 * both lists, so a collider dropped meanwhile is only noted and purged at the next Report.
 */
#include "engine/physics/contact_reporter.h"

#include "engine/physics/rigidbody.h"

namespace {

using Contact = ContactReporter::Contact;

struct Hooks {
    const char* name;
    void (Component::*onTrigger)(Ref<Collider>);
    void (Component::*onCollision)(const Collision&);
};

constexpr Hooks ENTER{"contact enter", &Component::OnTriggerEnter, &Component::OnCollisionEnter};
constexpr Hooks STAY{"contact stay", &Component::OnTriggerStay, &Component::OnCollisionStay};
constexpr Hooks EXIT{"contact exit", &Component::OnTriggerExit, &Component::OnCollisionExit};

void Tell(GameObject& object, const Hooks& hooks, bool trigger, const Collision& collision) {
    // By index: a hook may add components.
    for (size_t i = 0; i < object.Components().size() && object.ActiveInHierarchy(); ++i) {
        Component& component = *object.Components()[i];
        Guarded(component.Type().name, hooks.name, [&] {
            trigger ? (component.*hooks.onTrigger)(collision.other)
                    : (component.*hooks.onCollision)(collision);
        });
    }
}

void TellSide(const Collider& collider, const Hooks& hooks, bool trigger, const Collision& collision) {
    const Ref<Rigidbody> body = collider.AttachedBody();
    Tell(collider.Object(), hooks, trigger, collision);
    // A body on the collider's own object has already been told by the call above.
    if (body && &body->Object() != &collider.Object()) Tell(body->Object(), hooks, trigger, collision);
}

bool IsPresent(const Ref<Collider>& collider) {
    return collider && collider->IsRunning() && !collider->Object().IsDoomed();
}

void TellBoth(const Contact& contact, const Hooks& hooks) {
    if (!IsPresent(contact.a.collider) || !IsPresent(contact.b.collider)) return;
    TellSide(*contact.a.collider, hooks, contact.trigger,
             {contact.b.collider, contact.point, contact.normal});
    TellSide(*contact.b.collider, hooks, contact.trigger,
             {contact.a.collider, contact.point, -contact.normal});
}

bool Holds(const std::vector<Contact>& sorted, const Contact& contact) {
    return std::ranges::binary_search(sorted, contact.Key(), {}, &Contact::Key);
}

}  // namespace

void ContactReporter::Add(Contact contact) {
    // The lower serial comes first, so a pair has one key whichever way round it is found. Sides 7
    // and 3 with normal (0, 1, 0) become 3 and 7 with (0, -1, 0).
    if (contact.a.serial > contact.b.serial) {
        std::swap(contact.a, contact.b);
        contact.normal = -contact.normal;
    }
    current.push_back(contact);
}

void ContactReporter::Drop(int serial) {
    dropped.push_back(serial);
}

void ContactReporter::Report() {
    std::erase_if(previous, [this](const Contact& contact) {
        return std::ranges::any_of(
            dropped, [&](int serial) { return serial == contact.a.serial || serial == contact.b.serial; });
    });
    dropped.clear();

    // One pair can be found more than once but is told once. Holds needs the sorted order that
    // this leaves, now and, after the swap, in the next step.
    std::ranges::sort(current, {}, &Contact::Key);
    current.erase(std::ranges::unique(current, {}, &Contact::Key).begin(), current.end());
    for (const Contact& contact : previous) {
        if (!Holds(current, contact)) TellBoth(contact, EXIT);
    }
    for (const Contact& contact : current) TellBoth(contact, Holds(previous, contact) ? STAY : ENTER);
    std::swap(previous, current);
    current.clear();
}
