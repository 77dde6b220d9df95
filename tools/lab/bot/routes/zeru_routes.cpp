#include "lab/bot/route.h"

namespace {

constexpr int SITUATION = 0;
constexpr int READY = 55;

/// Hears Zeveda's whole briefing, and then tells him the heroes are ready.
class ZeruEntranceRoute : public Route {
    int Choose(const std::vector<DialogueOptionData>& options) override {
        const bool canGo =
            std::ranges::any_of(options, [](const auto& option) { return option.evtCallback == READY; });
        return ChooseAnswer(options, canGo ? READY : SITUATION);
    }
};

const RouteRegistration<ZeruEntranceRoute> registration("ZeruEntrance");

}  // namespace
