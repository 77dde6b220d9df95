/*
 * Keeps the tree of game objects and finds objects and components in it. An object owns its
 * children and components through plain pointers and deletes them with itself; objects without a
 * parent are listed in Lifecycle::Roots(). Changes to activity, parent or components end in
 * Lifecycle::Refresh. The searches go depth first in sibling order, and pass over children whose
 * destruction is requested and components that are doomed.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"

GameObject::GameObject(std::string name, SceneKind scene) : name(std::move(name)), scene(scene) {}

GameObject::~GameObject() {
    // Each list is emptied before its members are deleted, so a destructor that looks back at this
    // object finds no dangling pointers in it. Children go before the object's own components.
    for (GameObject* child : std::exchange(children, {})) delete child;
    for (Component* component : std::exchange(components, {})) delete component;
}

void GameObject::SetLayer(int value) {
    if (std::exchange(layer, value) == value) return;
    for (Component* component : components) component->OnMoved();
}

std::string GameObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void GameObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) Lifecycle::Refresh(*this);
}

void GameObject::SetParent(Ref<GameObject> newParent, Keep keep) {
    if (newParent == parent) return;
    // A loop in the tree would make Path and IsInside recurse without end. Both checks come before
    // any change, so a throw leaves the tree as it was.
    if (newParent && newParent->IsInside(*this))
        throw std::logic_error(name + " cannot be put inside itself");
    if (newParent && newParent->IsTemplate())
        throw std::logic_error(name + " cannot be put inside a template");

    // The world pose has to be taken while the old parent still applies; afterwards it would be
    // worked out from the new one.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Lifecycle::Unlink(*this);
    parent = newParent.Get();
    (parent ? parent->children : Lifecycle::Roots()).push_back(this);
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        // World scale 4 under a parent scaled by 2 gives local scale 2. A parent that is flat
        // along any axis would mean dividing by zero, so the local scale then stays as it is.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
    }
    // Comes last, since the new parent can change whether this object is active in the hierarchy.
    Lifecycle::Refresh(*this);
}

std::vector<Ref<GameObject>> GameObject::Children() const {
    return {children.begin(), children.end()};
}

int GameObject::SiblingIndex() const {
    const std::vector<GameObject*>& siblings = parent ? parent->children : Lifecycle::Roots();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    std::vector<GameObject*>& siblings = parent ? parent->children : Lifecycle::Roots();
    if (std::erase(siblings, this) == 0) return;
    // The index counts places among the other siblings, as this object is already out of the list:
    // moving A to 2 in [A, B, C] gives [B, C, A]. Larger values end up last, negative ones first.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

// An object counts as inside itself, which is why SetParent also refuses the object as its own
// parent.
bool GameObject::IsInside(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Ref<GameObject> GameObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (GameObject* child : children) {
        if (child->destroyRequested || child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        // With several children of the same name, a dead end in one leads on to the next: "a/b"
        // finds b under the second a if the first has none.
        if (Ref<GameObject> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<GameObject> GameObject::FindDescendant(std::string_view wanted) {
    // The object itself can be the answer, unlike in FindChild.
    if (name == wanted) return this;
    for (GameObject* child : children) {
        if (child->destroyRequested) continue;
        if (Ref<GameObject> found = child->FindDescendant(wanted)) return found;
    }
    return {};
}

Component* GameObject::First(Test test) const {
    for (Component* component : components) {
        if (!component->doomed && test(component)) return component;
    }
    return nullptr;
}

Component* GameObject::FirstBelow(Test test, Search search) const {
    if (Component* own = First(test)) return own;
    for (const GameObject* child : children) {
        // An inactive child hides its whole branch from an ActiveOnly search, but the object where
        // the search starts is not checked.
        if (child->destroyRequested || (!child->activeSelf && search == Search::ActiveOnly)) continue;
        if (Component* found = child->FirstBelow(test, search)) return found;
    }
    return nullptr;
}

Component* GameObject::FirstAbove(Test test) const {
    Component* own = First(test);
    return own || !parent ? own : parent->FirstAbove(test);
}

// Appends without clearing, so that CollectBelow can gather a whole branch in one vector, parents
// before children.
void GameObject::Collect(Test test, std::vector<Component*>& found) const {
    for (Component* component : components) {
        if (!component->doomed && test(component)) found.push_back(component);
    }
}

void GameObject::CollectBelow(Test test, Search search, std::vector<Component*>& found) const {
    Collect(test, found);
    for (const GameObject* child : children) {
        if (child->destroyRequested || (!child->activeSelf && search == Search::ActiveOnly)) continue;
        child->CollectBelow(test, search, found);
    }
}

// Only creates and links the component; running its hooks is left to the caller, as AddComponent
// does with Refresh.
Component* GameObject::Attach(const ComponentType& type) {
    Component* component = components.emplace_back(type.create());
    component->object = this;
    component->componentType = &type;
    // Stays set once any attached type has the moved hook.
    watchedForMoves |= type.hooks.moved;
    return component;
}

Component* GameObject::AddComponent(const std::type_info& type) {
    const ComponentType* registered = ComponentType::Find(type);
    if (!registered) throw std::logic_error(ReadableName(type) + " lacks REGISTER_COMPONENT");
    Component* component = Attach(*registered);
    // Must follow Attach, because Object() and Type() dereference pointers that are null until
    // then.
    Lifecycle::Refresh(*component);
    return component;
}
