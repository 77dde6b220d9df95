#include "lab/bot/route.h"
#include "modes/scalable/ls_zeru_gates_scalable.h"

namespace {

/// Holds the gates as the plain route fights, stays for a second rotation and withdraws after it.
class ZeruGatesRoute : public Route {
    static constexpr int ROTATIONS = 2;

    bool AcceptsPopup() override {
        const auto level = LevelScript::Instance.As<LS_ZeruGatesScalable>();
        return !level || level->GlobalRotation() + 1 >= ROTATIONS;
    }
};
const RouteRegistration<ZeruGatesRoute> registration("ZeruGatesScalable");

}  // namespace
