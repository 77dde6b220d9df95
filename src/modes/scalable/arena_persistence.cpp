#include "modes/scalable/arena_persistence.h"

REGISTER_COMPONENT(ArenaPersistence);

void ArenaPersistence::OnCreate() {
    const bool inArena = std::ranges::find(arenaLevels, World::SceneName()) != arenaLevels.end();
    if (inArena && !Instance) {
        Instance = this;
        World::KeepAcrossLoads(&Object());
        return;
    }
    if (!inArena && Instance) World::Destroy(&std::exchange(Instance, nullptr)->Object());
    World::Destroy(&Object());
}
