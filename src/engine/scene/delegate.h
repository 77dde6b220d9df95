#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/guard.h"
#include "engine/scene/ref.h"

template <class Signature>
class Delegate;

/// A typed event. Subscribers run in subscription order over a snapshot, so they may subscribe and
/// unsubscribe meanwhile; the last one's result counts. A subscription lapses with its owner.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    /// `gate->OnOpened.Add(this, &LS_Example::GateOpened)`. The method may leave out all the parameters.
    template <class Owner, class Method, class Class>
    void Add(Owner* owner, Method Class::*method) {
        Class* target = owner;
        Subscribe({owner->Id(), KeyOf(method), [target, method]([[maybe_unused]] Args... args) -> Result {
                       if constexpr (std::is_invocable_v<decltype(method), Class*, Args...>) {
                           return static_cast<Result>((target->*method)(args...));
                       } else {
                           return static_cast<Result>((target->*method)());
                       }
                   }});
    }

    /// Subscribes a function for as long as `owner` lives; a null owner means for good.
    void Add(const Entity* owner, std::function<Result(Args...)> function) {
        Subscribe({owner ? owner->Id() : EntityId(), {}, std::move(function)});
    }

    /// Removes the latest subscription of this method of this owner, if there is one.
    template <class Method, class Class>
    void Remove(const Entity* owner, Method Class::*method) {
        if (!subscribers) return;
        const MethodKey key = KeyOf(method);
        for (size_t i = subscribers->size(); i-- > 0;) {
            if ((*subscribers)[i].owner != owner->Id() || (*subscribers)[i].method != key) continue;
            auto rest = std::make_shared<List>(*subscribers);
            rest->erase(rest->begin() + i);
            subscribers = std::move(rest);
            return;
        }
    }

    void Clear() { subscribers.reset(); }

    /// Whether anybody is subscribed.
    explicit operator bool() const {
        if (!subscribers) return false;
        for (const Subscriber& subscriber : *subscribers) {
            if (subscriber.Live()) return true;
        }
        return false;
    }

    /// Without subscribers the result is value-initialised.
    Result operator()(Args... args) const {
        if constexpr (std::is_void_v<Result>) {
            ForEachLive([&](const Subscriber& subscriber) { subscriber.call(args...); });
        } else {
            Result result{};
            ForEachLive([&](const Subscriber& subscriber) { result = subscriber.call(args...); });
            return result;
        }
    }

private:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Subscriber {
        EntityId owner;
        MethodKey method;
        std::function<Result(Args...)> call;

        bool Live() const { return owner == EntityId() || owner.Alive(); }
    };
    using List = std::vector<Subscriber>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void Subscribe(Subscriber subscriber) {
        auto next = subscribers ? std::make_shared<List>(*subscribers) : std::make_shared<List>();
        std::erase_if(*next, [](const Subscriber& other) { return !other.Live(); });
        next->push_back(std::move(subscriber));
        subscribers = std::move(next);
    }

    template <class Visit>
    void ForEachLive(Visit visit) const {
        const std::shared_ptr<const List> snapshot = subscribers;
        if (!snapshot) return;
        for (const Subscriber& subscriber : *snapshot) {
            if (subscriber.Live()) Guarded("a delegate's", "subscriber", [&] { visit(subscriber); });
        }
    }

    // Replaced, never changed, so that raising the event copies nothing.
    std::shared_ptr<const List> subscribers;
};
