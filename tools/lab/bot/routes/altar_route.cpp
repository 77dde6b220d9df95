#include "lab/bot/route.h"

namespace {

/// The words on the altar, the one answer that does something.
constexpr int CHANT = 1;

/// Speaks the words when it knows them, and goes on down the path.
class AltarRoute : public Route {
    int Choose(const std::vector<DialogueOptionData>& options) override {
        return ChooseAnswer(options, CHANT);
    }
};

const RouteRegistration<AltarRoute> registration("AltarLevel");

}  // namespace
