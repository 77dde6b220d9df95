/*
 * Keeps the functions of each phase sorted by order, those with equal orders as registered, and
 * runs each through Guarded.
 */
#include "engine/base/phase.h"

#include <map>

#include "engine/base/guard.h"

namespace {

std::multimap<int, void (*)()>& HooksIn(Phase phase) {
    // Local to the function, so that global hooks in other files can register whatever the
    // initialization order.
    static std::map<Phase, std::multimap<int, void (*)()>> hooks;
    return hooks[phase];
}

}  // namespace

PhaseHook::PhaseHook(Phase phase, void (*function)(), int order) {
    HooksIn(phase).emplace(order, function);
}

void PhaseHook::Run(Phase phase) {
    for (const auto& hook : HooksIn(phase)) Guarded("a service's", "turn", hook.second);
}
