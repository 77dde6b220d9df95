#pragma once

#include <array>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/ref.h"

/// Whether a message that nobody answers is logged as an error.
enum class Delivery { Required, Optional };

/// The argument of a named message: nothing, an object or component, or a value of any other type.
/// It only points at the value, for the length of the call.
///
/// A handler without a parameter accepts any message. One with a parameter takes `Ref<T>` for an object or
/// component, or else exactly the type that was sent, and is skipped when the argument does not fit.
class MessageArgument {
public:
    MessageArgument() = default;
    template <class T>
    MessageArgument(const T& value) {
        static_assert(!std::is_same_v<T, Delivery>, "send {} as the argument before a Delivery");
        static_assert(!std::is_array_v<T>, "send text as a std::string");
        Offer(value);
    }

    /// An argument that fits handlers of several parameter types, as an animation event's does.
    template <class... T>
    static MessageArgument AnyOf(const T&... values) {
        static_assert(sizeof...(T) <= MAX_VALUES);
        MessageArgument argument;
        (argument.Offer(values), ...);
        return argument;
    }

    template <class T>
    const T* Value() const {
        return static_cast<const T*>(Find(typeid(T)));
    }
    bool CarriesEntity() const { return carriesEntity; }
    /// Null when an absent reference was sent.
    Entity* CarriedEntity() const { return entity; }

private:
    static constexpr size_t MAX_VALUES = 6;

    struct TypedValue {
        const std::type_info* type;
        const void* value;
    };

    template <class T>
    void Offer(const T& value) {
        values[count++] = {&typeid(T), &value};
    }
    template <class T>
    void Offer(const Ref<T>& value) {
        Offer(value.Get());
    }
    template <class T>
    void Offer(T* const& value) {
        carriesEntity = true;
        entity = value;
    }
    const void* Find(const std::type_info& type) const;

    std::array<TypedValue, MAX_VALUES> values{};
    size_t count = 0;
    Entity* entity = nullptr;
    bool carriesEntity = false;
};
