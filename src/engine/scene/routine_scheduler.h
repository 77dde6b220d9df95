#pragma once

#include "engine/scene/routine.h"

class Component;

/// Keeps the routines that are waiting and resumes them in the order in which they were started.
class RoutineScheduler {
public:
    static RoutineId Start(Component& owner, Routine routine);
    static void Stop(RoutineId id);
    static void StopAllOf(const Component& owner);

    static void RunStep();
    static void RunFrame();
    static void Clear();

    struct Task;

private:
    static void Resume(Task& task);
    static void ResumeDue(bool (*isDue)(Task&));
};
