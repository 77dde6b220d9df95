/*
 * Hands a component's enabling and routines over to Lifecycle and RoutineScheduler, and its
 * complaints to the log.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_scheduler.h"

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    Lifecycle::Refresh(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    // On an inactive object the routine never reaches the scheduler, and the id is 0.
    return object->ActiveInHierarchy() ? RoutineScheduler::Start(*this, std::move(routine)) : 0;
}

void Component::StopRoutine(RoutineId routine) {
    RoutineScheduler::Stop(routine);
}

void Component::StopAllRoutines() {
    RoutineScheduler::StopAllOf(*this);
}

void Component::Complain(std::string_view problem) const {
    Log::ErrorOnce("{}: {} on {}: {}", object->source.Text(), Type().name, object->Path(), problem);
}
