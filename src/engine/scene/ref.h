#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>

/// Identifies an entity for as long as it lives, and nothing afterwards.
struct EntityId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool Alive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const EntityId&) const = default;

    static inline uint32_t* generations = nullptr;
};

/// Whatever a Ref can point to: objects and components.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    EntityId Id() const { return id; }

private:
    EntityId id;
};

[[noreturn]] void ThrowAbsent(const std::type_info& pointerType);

/// A weak reference. It reads as absent, and equals nullptr, once its target is gone.
/// Using an absent one throws, which skips the piece of work at hand (see Guarded).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), id(target ? target->Id() : EntityId()) {}
    template <class U>
    Ref(const Ref<U>& other) requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
        : Ref(other.Get()) {}

    /// Null when absent. Never keep the pointer beyond the call.
    T* Get() const { return id.Alive() ? target : nullptr; }
    explicit operator bool() const { return id.Alive(); }
    T* operator->() const {
        if (!id.Alive()) ThrowAbsent(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// Absent unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Stays the same after the target is gone, so it can key a map.
    EntityId Id() const { return id; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    EntityId id;
};

template <>
struct std::hash<EntityId> {
    size_t operator()(const EntityId& id) const { return id.slot; }
};
