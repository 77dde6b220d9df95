/*
 * Runs coroutines on behalf of components. Start runs a routine at once up to its first wait,
 * where await_suspend notes in the current task which coroutine to wake and when. RunStep and
 * RunFrame later resume what is due. Stopping or finishing only marks a task, and ResumeDue erases
 * marked ones after its loop.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/scene/component.h"

struct RoutineScheduler::Task {
    RoutineId id;
    Ref<Component> owner;
    Routine routine;
    /// The innermost of the routines awaiting each other.
    std::coroutine_handle<> waiter;
    Wait wait;
    int waitFrame = 0;
    int waitStep = 0;
    bool over = false;
};

namespace {

using Task = RoutineScheduler::Task;

// Summing frame times falls a hair short of round figures.
constexpr float TIME_TOLERANCE = 1e-4f;

// Held by pointer, since a running routine may start others: the vector may then move, but the
// task being resumed must not.
std::vector<std::unique_ptr<Task>> tasks;
Task* currentTask = nullptr;
RoutineId lastId = 0;

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
    currentTask->waiter = waiter;
    currentTask->wait = *this;
    currentTask->waitFrame = Clock::FrameCount();
    currentTask->waitStep = Clock::StepCount();
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    const Routine::Handle handle = routine.handle;
    Task& task = *tasks.emplace_back(new Task{++lastId, &owner, std::move(routine), handle});
    Resume(task);
    return task.id;
}

// A stopped routine may be the one that is running, so it is only marked here and dropped later.
void RoutineScheduler::Stop(RoutineId id) {
    for (const auto& task : tasks) task->over |= task->id == id;
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (const auto& task : tasks) task->over |= task->owner == &owner;
}

void RoutineScheduler::Resume(Task& task) {
    // Start can be called from within a routine, so the outer task is put back afterwards.
    Task* const outer = std::exchange(currentTask, &task);
    task.waiter.resume();
    currentTask = outer;
    if (!task.routine.handle.done()) return;
    task.over = true;
    // await_resume rethrows what the coroutine threw, so the failure surfaces inside Guarded.
    Guarded(task.owner->Type().name, "routine", [&] { task.routine.await_resume(); });
}

void RoutineScheduler::ResumeDue(bool (*isDue)(Task&)) {
    // Goes by index because a resumed routine may append tasks. Those are visited too, but are not
    // due in the frame or step in which they began to wait.
    for (size_t i = 0; i < tasks.size(); ++i) {
        Task& task = *tasks[i];
        task.over |= !task.owner;
        if (!task.over && !task.owner->Object().IsDoomed() && isDue(task)) Resume(task);
    }
    std::erase_if(tasks, [](const auto& task) { return task->over; });
}

void RoutineScheduler::RunStep() {
    ResumeDue(
        [](Task& task) { return task.wait.kind == Wait::Kind::Step && task.waitStep != Clock::StepCount(); });
}

void RoutineScheduler::RunFrame() {
    ResumeDue([](Task& task) {
        if (task.wait.kind == Wait::Kind::Step || task.waitFrame == Clock::FrameCount()) return false;
        // WaitSeconds(1) at 0.25 a frame leaves 0.75, 0.5, 0.25, then 0, and resumes in the fourth
        // frame after the wait began.
        task.wait.seconds -= task.wait.kind == Wait::Kind::Scaled ? Clock::Delta() : Clock::RealDelta();
        return task.wait.seconds <= TIME_TOLERANCE;
    });
}

void RoutineScheduler::Clear() {
    tasks.clear();
}
