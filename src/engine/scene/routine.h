#pragma once

#include <coroutine>
#include <exception>
#include <utility>

/// What a routine waits for: `co_await WaitSeconds(1)`. Routines resume after the frame's OnFrame calls,
/// or after the physics for NextStep, and never in the frame in which they began to wait.
struct Wait {
    enum class Kind { Scaled, Real, Step };

    Kind kind = Kind::Real;
    float seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}
};

inline Wait WaitSeconds(float seconds) {
    return {Wait::Kind::Scaled, seconds};
}
inline Wait WaitRealSeconds(float seconds) {
    return {Wait::Kind::Real, seconds};
}
inline Wait NextFrame() {
    return {Wait::Kind::Real, 0};
}
inline Wait NextStep() {
    return {Wait::Kind::Step, 0};
}

/// A coroutine, run by Component::StartRoutine or awaited by another routine.
/// Write it as a method and take its parameters by value: references and lambda captures would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle done) const noexcept { return done.promise().caller; }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(std::coroutine_handle<> caller) const {
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {
        if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
    }

private:
    friend class RoutineScheduler;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Names a started routine; 0 is none.
using RoutineId = int;
