#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/name.h"
#include "engine/resources/source_location.h"
#include "engine/scene/message.h"
#include "engine/scene/ref.h"

class Component;
class ComponentType;

/// Whether a search sees objects that are inactive. No search sees one that has been destroyed.
enum class Search { ActiveOnly, IncludeInactive };
/// What stays the same when an object gets another parent.
enum class Keep { WorldPose, LocalPose };
/// Which load an object goes away with. Templates never run.
enum class SceneKind { Main, Background, Kept, Template };

/// A node of a scene: a name, a transform, children and an ordered list of components.
class GameObject final : public Entity {
public:
    ~GameObject() override;

    std::string name;
    Name tag;
    /// Where content declared it, for messages to its author.
    SourceLocation source;

    int Layer() const { return layer; }
    void SetLayer(int value);
    SceneKind Scene() const { return scene; }
    bool IsTemplate() const { return scene == SceneKind::Template; }
    /// Destroyed, and going away at the next safe point.
    bool IsDoomed() const { return doomed; }
    /// "Root/Gate/Hinge".
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Runs OnCreate (the first time), OnEnable or OnDisable inside the call. Deactivating ends routines.
    void SetActive(bool active);

    Ref<GameObject> Parent() const { return parent; }
    /// A null parent makes it a root. The object joins the scene of its new parent.
    void SetParent(Ref<GameObject> newParent, Keep keep = Keep::WorldPose);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws std::out_of_range.
    Ref<GameObject> Child(int index) const { return children.at(index); }
    /// A copy, safe to walk while children come and go.
    std::vector<Ref<GameObject>> Children() const;
    /// No copy, for walks that change nothing.
    std::span<GameObject* const> ChildView() const { return children; }
    int SiblingIndex() const;
    /// Clamped, so a large index means last.
    void SetSiblingIndex(int index);
    /// Also true of the object itself.
    bool IsInside(const GameObject& ancestor) const;
    /// A direct child, active or not, or a path of them such as "Panel/Title".
    Ref<GameObject> FindChild(std::string_view path) const;
    /// This object or a descendant, depth first, active or not.
    Ref<GameObject> FindDescendant(std::string_view wanted);

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return EulerAnglesOf(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(const Vec3& value);
    void SetLocalRotation(const Quat& value);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(const Vec3& value);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return EulerAnglesOf(Rotation()); }
    /// The product of the scales down to this object; exact unless a stretched parent has turned children.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& value);
    void SetRotation(const Quat& value);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(Euler(degrees)); }
    /// Turns about the object's own axes.
    void Rotate(const Vec3& degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
    void LookAt(const Vec3& point) { SetRotation(LookRotation(point - Position())); }

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 TransformPoint(const Vec3& local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::conjugate(Rotation()) * world; }
    const Mat4& WorldMatrix() const {
        if (worldStale) UpdateWorldPose();
        return worldMatrix;
    }

    /// In the order in which they were added. Not to be kept, nor walked while adding components.
    std::span<Component* const> Components() const { return components; }

    /// The first component that is a T, enabled or not.
    template <class T>
    Ref<T> GetComponent() const {
        return Cast<T>(First(&Is<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Component*> found;
        Collect(&Is<T>, found);
        return CastAll<T>(found);
    }
    /// This object first, then depth first. Its own components count even while it is inactive.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return Cast<T>(FirstBelow(&Is<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Component*> found;
        CollectBelow(&Is<T>, search, found);
        return CastAll<T>(found);
    }
    /// This object first, then upwards.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return Cast<T>(FirstAbove(&Is<T>));
    }
    /// On an active object OnCreate and OnEnable run inside the call, OnStart later.
    template <class T>
    Ref<T> AddComponent() {
        return Cast<T>(AddComponent(typeid(T)));
    }

    /// Calls the handler of this name on each component, disabled ones too, at once.
    /// An inactive object hears nothing. Returns whether any handler ran.
    bool Send(std::string_view message, const MessageArgument& argument = {},
              Delivery delivery = Delivery::Required);
    /// Send to this object and then to its active descendants, depth first.
    bool Broadcast(std::string_view message, const MessageArgument& argument = {},
                   Delivery delivery = Delivery::Required);
    /// Whether any of its components has a handler of this name.
    bool HasHandler(std::string_view message) const;

private:
    friend class Component;
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class World;

    using Test = bool (*)(Component*);

    template <class T>
    static bool Is(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    template <class T>
    static Ref<T> Cast(Component* component) {
        return static_cast<T*>(component);
    }
    template <class T>
    static std::vector<Ref<T>> CastAll(const std::vector<Component*>& found) {
        std::vector<Ref<T>> refs(found.size());
        for (size_t i = 0; i < found.size(); ++i) refs[i] = Cast<T>(found[i]);
        return refs;
    }

    GameObject(std::string name, SceneKind scene);

    Component* First(Test test) const;
    Component* FirstBelow(Test test, Search search) const;
    Component* FirstAbove(Test test) const;
    void Collect(Test test, std::vector<Component*>& found) const;
    void CollectBelow(Test test, Search search, std::vector<Component*>& found) const;
    Component* AddComponent(const std::type_info& type);
    /// Adds a component without running any hook.
    Component* Attach(const ComponentType& type);
    bool Deliver(std::string_view message, const MessageArgument& argument);
    bool DeliverBelow(std::string_view message, const MessageArgument& argument);
    void MarkMoved();
    void UpdateWorldPose() const;

    GameObject* parent = nullptr;
    std::vector<GameObject*> children;   // owned
    std::vector<Component*> components;  // owned
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;
    mutable bool worldStale = true;
    bool watchedForMoves = false;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool doomed = false;
    bool destroyRequested = false;
    int layer = 0;
    SceneKind scene;
};
