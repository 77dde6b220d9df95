/*
 * Runs component hooks in a fixed order and puts destruction off to a point between rounds.
 * Changes of activity, parent or enabled state go through Refresh, which calls OnCreate, OnEnable
 * or OnDisable at once and queues first starts. Doom only marks and queues. Run calls one hook on
 * the scheduled components, then Settle empties the shared queues of starts and destructions.
 */
#include "engine/scene/lifecycle.h"

#include "engine/scene/component.h"

namespace {

using Components = std::vector<Ref<Component>>;

struct RoundList {
    void (Component::*hook)();
    const char* hookName;
    // Points at the flag in a type's hooks that says whether it joins the round.
    bool ComponentType::Hooks::*wanted;
    /// In type order, then in the order of their starts.
    Components members;
};

// Must stay in the order of `Lifecycle::Round`, whose value is the index in Run.
std::array<RoundList, 3> rounds{{
    {&Component::OnStep, "OnStep", &ComponentType::Hooks::step},
    {&Component::OnFrame, "OnFrame", &ComponentType::Hooks::frame},
    {&Component::OnLateFrame, "OnLateFrame", &ComponentType::Hooks::lateFrame},
}};

Components pendingStarts;
Components doomedComponents;
std::vector<Ref<GameObject>> doomedObjects;

void Call(Component& component, void (Component::*hook)(), const char* hookName) {
    Guarded(component.Type().name, hookName, [&] { (component.*hook)(); });
}

int OrderOf(const Ref<Component>& component) {
    return component->Type().Order();
}

template <class T>
void DropAbsent(std::vector<Ref<T>>& refs) {
    std::erase_if(refs, [](const Ref<T>& ref) { return !ref; });
}

void SortByType(Components& components) {
    DropAbsent(components);
    std::ranges::stable_sort(components, {}, OrderOf);
}

void CollectTree(const GameObject& object, Components& found) {
    found.insert(found.end(), object.Components().begin(), object.Components().end());
    for (const GameObject* child : object.ChildView()) CollectTree(*child, found);
}

}  // namespace

std::vector<GameObject*>& Lifecycle::Roots() {
    // Allocated and never freed, so the list still exists while other statics are destroyed at
    // exit.
    static std::vector<GameObject*>& roots = *new std::vector<GameObject*>();
    return roots;
}

void Lifecycle::Admit(std::span<GameObject* const> trees, GameObject* parent) {
    Components woken;
    for (GameObject* tree : trees) {
        tree->parent = parent;
        (parent ? parent->children : Roots()).push_back(tree);
        tree->MarkMoved();
        Inherit(*tree, woken);
    }
    // Hooks wait until all the trees are linked, so an OnCreate in the first can already find the
    // last.
    RefreshAll(woken);
}

void Lifecycle::Unlink(GameObject& object) {
    std::erase(object.parent ? object.parent->children : Roots(), &object);
    object.parent = nullptr;
}

/// Passes scene, doom and activity down a tree, and lists the components whose activity has changed.
void Lifecycle::Inherit(GameObject& object, Components& changed) {
    // The parent's scene, doom and activity must be settled before its children are visited,
    // because they are computed from it.
    const GameObject* parent = object.parent;
    if (parent) object.scene = parent->scene;
    object.doomed = object.destroyRequested || (parent && parent->doomed);
    const bool active = object.activeSelf && !object.IsTemplate() && (!parent || parent->activeInHierarchy);
    if (active != object.activeInHierarchy) {
        object.activeInHierarchy = active;
        for (Component* component : object.components) {
            if (!active) component->StopAllRoutines();
            changed.push_back(component);
        }
    }
    for (GameObject* child : object.children) Inherit(*child, changed);
}

void Lifecycle::Refresh(GameObject& object) {
    Components changed;
    Inherit(object, changed);
    RefreshAll(changed);
}

void Lifecycle::RefreshAll(Components& components) {
    SortByType(components);
    // Two passes, so that components woken together have all had their turn at OnCreate before the
    // first OnEnable.
    for (const Ref<Component>& component : components) Create(*component);
    for (const Ref<Component>& component : components) Refresh(*component);
}

bool Lifecycle::IsLive(const Component& component) {
    return component.object->activeInHierarchy && !component.object->doomed && !component.doomed;
}

void Lifecycle::Create(Component& component) {
    if (component.created || !IsLive(component)) return;
    // Set before the call, so a hook that leads back here does not run OnCreate twice.
    component.created = true;
    Call(component, &Component::OnCreate, "OnCreate");
}

void Lifecycle::Refresh(Component& component) {
    Create(component);
    if (component.running) {
        // Doom alone does not end running here; Finish sends that OnDisable, right before
        // OnDestroy.
        if (component.enabled && component.object->activeInHierarchy) return;
        component.running = false;
        Call(component, &Component::OnDisable, "OnDisable");
    } else if (component.enabled && IsLive(component)) {
        component.running = true;
        // Disabling and enabling again before the start queues the component twice; RunStarts
        // skips the second entry because `started` is set by then.
        if (!component.started) pendingStarts.push_back(&component);
        Call(component, &Component::OnEnable, "OnEnable");
    }
}

void Lifecycle::Schedule(Component& component) {
    for (RoundList& round : rounds) {
        if (!(component.Type().hooks.*round.wanted)) continue;
        DropAbsent(round.members);
        // Inserts behind members of equal order: with orders 0, 0, 5 a new 0 lands at index 2.
        // Absent refs are dropped first because OrderOf dereferences each one it compares.
        const auto place = std::ranges::upper_bound(round.members, component.Type().Order(), {}, OrderOf);
        round.members.insert(place, &component);
    }
}

void Lifecycle::RunStarts() {
    // Takes the queue away first, so starts queued by these hooks wait for the next pass of
    // Settle.
    Components starting = std::exchange(pendingStarts, {});
    SortByType(starting);
    for (const Ref<Component>& component : starting) {
        if (component->started || !component->running || !IsLive(*component)) continue;
        component->started = true;
        // Scheduling happens here, so no round hook can come before OnStart.
        Schedule(*component);
        if (component->Type().hooks.start) Call(*component, &Component::OnStart, "OnStart");
    }
}

void Lifecycle::Doom(GameObject& object) {
    // Tests the object's own request, not `doomed`, which may have come from an ancestor.
    if (object.destroyRequested) return;
    object.destroyRequested = true;
    doomedObjects.push_back(&object);
    Refresh(object);
}

void Lifecycle::Doom(Component& component) {
    if (!std::exchange(component.doomed, true)) doomedComponents.push_back(&component);
}

void Lifecycle::Finish(Component& component) {
    // An earlier OnDestroy may have moved this component's object out of the doomed tree.
    if (!(component.doomed || component.object->doomed) || std::exchange(component.finished, true)) return;
    if (std::exchange(component.running, false)) Call(component, &Component::OnDisable, "OnDisable");
    if (component.created) Call(component, &Component::OnDestroy, "OnDestroy");
}

void Lifecycle::RunDestructions() {
    const Components components = std::exchange(doomedComponents, {});
    const std::vector<Ref<GameObject>> objects = std::exchange(doomedObjects, {});

    // A component can be listed twice, by itself and through its tree; `finished` makes the second
    // visit do nothing.
    Components ending = components;
    for (const Ref<GameObject>& object : objects) {
        if (object) CollectTree(*object, ending);
    }
    for (const Ref<Component>& component : ending) {
        if (component) Finish(*component);
    }

    // Deleting begins after that whole pass, so an OnDestroy there can still reach the other
    // things that are ending.
    for (const Ref<Component>& component : components) {
        if (!component) continue;
        std::erase(component->object->components, component.Get());
        delete component.Get();
    }
    for (const Ref<GameObject>& object : objects) {
        // Where one doomed object lies inside another, deleting the outer can leave the inner ref
        // absent.
        if (!object) continue;
        // Whatever an OnDestroy has moved into the tree has not had its own yet.
        Components latecomers;
        CollectTree(*object, latecomers);
        for (const Ref<Component>& component : latecomers) Finish(*component);
        Unlink(*object);
        delete object.Get();
    }
}

void Lifecycle::Settle() {
    // Hooks run by either step may queue more of both, so it repeats until nothing is left.
    while (!pendingStarts.empty() || !doomedObjects.empty() || !doomedComponents.empty()) {
        RunStarts();
        RunDestructions();
    }
}

void Lifecycle::Run(Round which) {
    // Members only come and go while settling, never during the round.
    const RoundList& round = rounds[static_cast<int>(which)];
    for (const Ref<Component>& member : round.members) {
        Component* component = member.Get();
        // Checked at each call, since an earlier member's hook may have disabled or doomed this
        // one.
        if (component && component->running && IsLive(*component))
            Call(*component, round.hook, round.hookName);
    }
    Settle();
}
