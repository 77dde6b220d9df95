#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/resources/read.h"
#include "engine/scene/component_type.h"
#include "engine/scene/message.h"

template <class Pointer>
struct NamedMember {
    const char* name;
    Pointer pointer;
};

/// Names a field or handler inside `Describe(TypeInfo<T>& type)`.
#define MEMBER(member) NameMember(#member, &std::remove_reference_t<decltype(type)>::Class::member)

template <class Pointer>
constexpr NamedMember<Pointer> NameMember(const char* name, Pointer pointer) {
    return {name, pointer};
}

template <class T>
class TypeInfo;

/// A component, or a plain struct that content fills in the same way.
template <class T>
concept Described = requires(TypeInfo<T>& type) {
    T::Describe(type);
};

template <class T>
const TypeDescription& DescriptionOf();

namespace Reflection {

/// What a link ("@Name") or a template path stands for in the content being loaded: the object, or its
/// first component that fits. Null for a null node.
Entity* ResolveLink(const ContentNode& node, bool (*fits)(Entity*), const std::type_info& wanted);

template <class T>
void RemapLinks(T& value, const LinkMap& copies);
template <class T>
void RemapLinks(Ref<T>& link, const LinkMap& copies);
template <class T>
void RemapLinks(std::optional<T>& value, const LinkMap& copies);
template <class T>
void RemapLinks(std::vector<T>& values, const LinkMap& copies);
template <class T, size_t N>
void RemapLinks(std::array<T, N>& values, const LinkMap& copies);
template <class K, class V, class Order>
void RemapLinks(std::map<K, V, Order>& values, const LinkMap& copies);

template <class T>
void RemapLinks([[maybe_unused]] T& value, [[maybe_unused]] const LinkMap& copies) {
    if constexpr (Described<T>) DescriptionOf<T>().RemapLinks(&value, copies);
}
template <class T>
void RemapLinks(Ref<T>& link, const LinkMap& copies) {
    if (Entity* copy = copies.CopyOf(link.Id())) link = static_cast<T*>(copy);
}
template <class T>
void RemapLinks(std::optional<T>& value, const LinkMap& copies) {
    if (value) RemapLinks(*value, copies);
}
template <class T>
void RemapLinks([[maybe_unused]] std::vector<T>& values, [[maybe_unused]] const LinkMap& copies) {
    if constexpr (std::is_class_v<T>) {
        for (T& value : values) RemapLinks(value, copies);
    }
}
template <class T, size_t N>
void RemapLinks(std::array<T, N>& values, const LinkMap& copies) {
    for (T& value : values) RemapLinks(value, copies);
}
template <class K, class V, class Order>
void RemapLinks(std::map<K, V, Order>& values, const LinkMap& copies) {
    for (auto& entry : values) RemapLinks(entry.second, copies);
}

template <class T>
void VisitValues(const T& value, ValueVisitor& visitor);
template <class T>
void VisitValues(const Ref<T>& link, ValueVisitor& visitor);
template <class T>
void VisitValues(const std::optional<T>& value, ValueVisitor& visitor);
template <class T>
void VisitValues(const std::vector<T>& values, ValueVisitor& visitor);
template <class T, size_t N>
void VisitValues(const std::array<T, N>& values, ValueVisitor& visitor);
template <class K, class V, class Order>
void VisitValues(const std::map<K, V, Order>& values, ValueVisitor& visitor);

template <class T>
void VisitValues(const T& value, ValueVisitor& visitor) {
    if constexpr (Described<T>)
        DescriptionOf<T>().VisitValues(&value, visitor);
    else
        visitor.Visit(&value, typeid(T));
}
template <class T>
void VisitValues(const Ref<T>& link, ValueVisitor& visitor) {
    visitor.VisitLink(link.Get());
}
template <class T>
void VisitValues(const std::optional<T>& value, ValueVisitor& visitor) {
    if (value) VisitValues(*value, visitor);
}
template <class T>
void VisitValues(const std::vector<T>& values, ValueVisitor& visitor) {
    for (const T& value : values) VisitValues(value, visitor);
}
template <class T, size_t N>
void VisitValues(const std::array<T, N>& values, ValueVisitor& visitor) {
    for (const T& value : values) VisitValues(value, visitor);
}
template <class K, class V, class Order>
void VisitValues(const std::map<K, V, Order>& values, ValueVisitor& visitor) {
    for (const auto& entry : values) VisitValues(entry.second, visitor);
}

template <class V>
inline constexpr ValueType VALUE_TYPE{
    &typeid(V), [](const ContentNode& node, void* value) { Read(node, *static_cast<V*>(value)); },
    [](const void* from, void* to) { *static_cast<V*>(to) = *static_cast<const V*>(from); },
    [](void* value, const LinkMap& copies) { RemapLinks(*static_cast<V*>(value), copies); },
    [](const void* value, ValueVisitor& visitor) { VisitValues(*static_cast<const V*>(value), visitor); }};

/// Hands `argument` to `call` if it fits a parameter of the type that the first argument points to.
template <class P, class Call>
bool Pass(P*, const MessageArgument& argument, Call call) {
    const P* value = argument.Value<P>();
    if (value) call(*value);
    return value != nullptr;
}
template <class T, class Call>
bool Pass(Ref<T>*, const MessageArgument& argument, Call call) {
    T* target = dynamic_cast<T*>(argument.CarriedEntity());
    if (!argument.CarriesEntity() || (argument.CarriedEntity() && !target)) return false;
    call(Ref<T>(target));
    return true;
}

}  // namespace Reflection

template <class T>
void Read(const ContentNode& node, Ref<T>& link) {
    const auto fits = [](Entity* entity) { return dynamic_cast<T*>(entity) != nullptr; };
    link = static_cast<T*>(Reflection::ResolveLink(node, fits, typeid(T)));
}

/// Sets the fields that the map names and leaves the others.
template <Described T>
void Read(const ContentNode& node, T& value) {
    DescriptionOf<T>().ReadFields(node, &value);
}

/// What a type tells the engine about itself in its Describe. The members may be private.
template <class T>
class TypeInfo {
public:
    using Class = T;

    explicit TypeInfo(TypeDescription& description) : description(description) {}

    /// Takes over the fields and handlers of a described base class. Call it first; a handler declared
    /// afterwards replaces the base's of the same name.
    template <class Base>
    void Inherits() {
        static_assert(std::is_base_of_v<Base, T>);
        description.Inherit(DescriptionOf<Base>());
    }

    /// The fields that content can set and that a copy of the object gets. See read.h for their types.
    template <class... Pointers>
    void Fields(NamedMember<Pointers>... members) {
        (AddField(members.name, members.pointer), ...);
    }

    /// The methods, with one parameter or none, that answer named messages.
    template <class... Pointers>
    void Handlers(NamedMember<Pointers>... members) {
        (Handler(members.name, members.pointer), ...);
    }

    /// A handler whose message is not named like the method.
    template <class R, class Owner>
    void Handler(std::string_view message, R (Owner::*method)()) {
        description.AddHandler(message, [method](Component* self, const MessageArgument&) {
            (static_cast<T*>(self)->*method)();
            return true;
        });
    }
    template <class R, class Owner, class P>
    void Handler(std::string_view message, R (Owner::*method)(P)) {
        description.AddHandler(message, [method](Component* self, const MessageArgument& argument) {
            return Reflection::Pass(static_cast<std::remove_cvref_t<P>*>(nullptr), argument,
                                    [&](const auto& value) { (static_cast<T*>(self)->*method)(value); });
        });
    }

private:
    // A component's fields are addressed from its Component base, so that subclasses can share them.
    using Addressed = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;

    template <class V, class Owner>
    void AddField(const char* name, V Owner::*member) {
        description.AddField({name, &Reflection::VALUE_TYPE<V>, [member](void* owner) -> void* {
                                  return &(static_cast<T*>(static_cast<Addressed*>(owner))->*member);
                              }});
    }

    TypeDescription& description;
};

template <class T>
const TypeDescription& DescriptionOf() {
    static const TypeDescription description(typeid(T), [](TypeDescription& empty) {
        TypeInfo<T> type(empty);
        T::Describe(type);
    });
    return description;
}

// True unless T merely inherits Component's empty hook; the loop skips those.
#define OVERRIDES_HOOK(T, Hook, ...)                                                   \
    !requires {                                                                        \
        requires std::is_same_v<decltype(&T::Hook), void (Component::*)(__VA_ARGS__)>; \
    }

template <class T>
ComponentType::Hooks HooksOf() {
    return {OVERRIDES_HOOK(T, OnStart), OVERRIDES_HOOK(T, OnStep), OVERRIDES_HOOK(T, OnFrame),
            OVERRIDES_HOOK(T, OnLateFrame), OVERRIDES_HOOK(T, OnMoved)};
}

/// Makes a component known to content and to AddComponent. Abstract bases need only their Describe.
#define REGISTER_COMPONENT(T)                 \
    static const ComponentType registered##T( \
        #T, typeid(T), []() -> Component* { return new T(); }, &DescriptionOf<T>, HooksOf<T>())
