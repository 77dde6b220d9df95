/*
 * Tracks which running renderers are drawn one by one and which objects want to hear about
 * visibility. OnEnable lists a renderer and, if its object has a handler, watches it; OnDisable
 * only takes it off the list. At the end of a frame ReportVisibility compares the watched
 * renderers with their last known state and sends a message where the two differ.
 */
#include "engine/render/renderer.h"

#include "engine/base/phase.h"
#include "engine/render/camera.h"

namespace {

constexpr std::string_view BECAME_VISIBLE = "OnBecameVisible";
constexpr std::string_view BECAME_INVISIBLE = "OnBecameInvisible";

struct Watched {
    Ref<Renderer> renderer;
    bool visible = false;
};

// Never destroyed, so it still exists for a renderer that is disabled while the program's statics
// are torn down.
auto& unmerged = *new std::vector<Renderer*>();
std::vector<Watched> watched;

void ReportVisibility() {
    std::erase_if(watched, [](const Watched& entry) { return !entry.renderer; });
    // By index, because a handler may enable further renderers.
    for (size_t i = 0; i < watched.size(); ++i) {
        // A copy rather than a reference into the list, whose entries may move when a handler
        // enables another renderer.
        const Ref<Renderer> renderer = watched[i].renderer;
        const bool visible = renderer->IsVisible();
        if (std::exchange(watched[i].visible, visible) != visible)
            renderer->Object().Send(visible ? BECAME_VISIBLE : BECAME_INVISIBLE, {}, Delivery::Optional);
    }
}

const PhaseHook visibilityHook(Phase::FrameEnd, ReportVisibility);
const PhaseHook resetHook(Phase::Reset, [] { watched.clear(); });

}  // namespace

void Renderer::Describe(TypeInfo<Renderer>& type) {
    type.Fields(MEMBER(Material), MEMBER(CastShadows), MEMBER(SortingOrder));
}

std::span<Renderer* const> Renderer::Unmerged() {
    return unmerged;
}

Material& Renderer::GetMaterial() {
    Material.SetFallback(UsualMaterial());
    return Material;
}

const Material& Renderer::GetMaterial() const {
    Material.SetFallback(UsualMaterial());
    return Material;
}

const Material* Renderer::UsualMaterial() const {
    static const ::Material plain("sprite");
    return &plain;
}

bool Renderer::IsVisible() const {
    if (!IsRunning()) return false;
    const Bounds bounds = WorldBounds();
    return std::ranges::any_of(
        Camera::All(), [&](const Camera* camera) { return camera->Draws(Object()) && camera->Sees(bounds); });
}

void Renderer::SetListed(bool listed) {
    if (listed == (listIndex >= 0)) return;
    if (listed) {
        listIndex = static_cast<int>(unmerged.size());
        unmerged.push_back(this);
        return;
    }
    // The last entry fills the gap: removing A from A, B, C leaves C, B, with C at index 0.
    // Resetting listIndex comes last, because this may itself be the last entry.
    unmerged.back()->listIndex = listIndex;
    unmerged[listIndex] = unmerged.back();
    unmerged.pop_back();
    listIndex = -1;
}

void Renderer::OnEnable() {
    SetListed(true);
    if (!Object().HasHandler(BECAME_VISIBLE) && !Object().HasHandler(BECAME_INVISIBLE)) return;
    if (std::ranges::none_of(watched, [&](const Watched& entry) { return entry.renderer == this; }))
        watched.push_back({this});
}

void Renderer::OnDisable() {
    SetListed(false);
}
