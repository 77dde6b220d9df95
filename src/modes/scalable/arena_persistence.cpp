#include "modes/scalable/arena_persistence.h"

#include "engine/base/lists.h"

REGISTER_COMPONENT(ArenaPersistence);

void ArenaPersistence::OnCreate() {
    const bool inArena = Contains(arenaLevels, World::SceneName());
    if (inArena && !Instance) {
        Instance = this;
        World::KeepAcrossLoads(&Object());
        return;
    }
    if (!inArena && Instance) World::Destroy(&std::exchange(Instance, nullptr)->Object());
    World::Destroy(&Object());
}
