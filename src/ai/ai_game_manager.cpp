#include "ai/ai_game_manager.h"

#include "ai/ai_controller.h"
#include "engine/base/phase.h"

namespace {

const PhaseHook resetHook(Phase::Reset, [] { AIGameManager::activeAI.clear(); });

}  // namespace

void AIGameManager::RegisterAI(Ref<AIController> ai) {
    activeAI.push_back(ai);
}

void AIGameManager::DestroyAI(Ref<AIController> ai) {
    std::erase(activeAI, ai);
}

bool AIGameManager::IsFighting() {
    return std::ranges::any_of(activeAI,
                               [](const Ref<AIController>& ai) { return !ai->IsFriendly && !ai->IsDead(); });
}
