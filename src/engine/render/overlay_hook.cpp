/*
 * Keeps drawing callbacks sorted by their order number and runs those of one stage; equal numbers
 * run as registered.
 */
#include <map>

#include "engine/base/guard.h"
#include "engine/render/draw_list.h"
#include "engine/render/rendering.h"

namespace {

struct Overlay {
    OverlayStage stage;
    void (*draw)(DrawList&);
};

// Being local, the map exists by the first registration, even during static initialisation.
std::multimap<int, Overlay>& Overlays() {
    static std::multimap<int, Overlay> overlays;
    return overlays;
}

}  // namespace

OverlayHook::OverlayHook(OverlayStage stage, void (*draw)(DrawList&), int order) {
    Overlays().insert({order, {stage, draw}});
}

void OverlayHook::Run(OverlayStage stage, DrawList& list) {
    for (const auto& entry : Overlays()) {
        if (entry.second.stage != stage) continue;
        // No callback inherits the clip of the one before.
        list.SetClip(std::nullopt);
        Guarded("Overlay", "drawing", [&] { entry.second.draw(list); });
    }
}
