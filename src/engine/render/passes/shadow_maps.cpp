#include "engine/render/passes/shadow_maps.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/passes/painter.h"
#include "engine/render/passes/render_queue.h"
#include "engine/render/passes/scenery.h"

namespace {

/// How far ahead of the camera the middle of the maps lies: a little behind the fighters.
constexpr float FOCUS_DISTANCE = 17;
// These are in halves of the view's height.
constexpr float REACH = 3.8f;
constexpr float RENEWED_AFTER = 0.38f;
constexpr float SLACK = 0.52f;
constexpr float DEPTH = 10;
/// Surfaces are looked up this many texels off themselves, or they would shade themselves in stripes.
constexpr float OFFSET_TEXELS = 1.4f;
constexpr int SHARES = 5;

void DrawCasters(const View& sunView, std::span<const MeshDraw> casters) {
    static const Material depthOnly("engine/shadow");
    Painter::SetDepthUse(DepthUse::TestAndWrite);
    const Painter painter(sunView);
    for (const MeshDraw& draw : casters) painter.DrawMesh(draw, depthOnly, draw.casters);
}

}  // namespace

ShadowMaps::StillMap::StillMap() {
    // Scenery has long straight edges, which would come out serrated.
    depth.SetSmooth(true);
}

void ShadowMaps::Update(const RenderQueue& queue, const Camera& camera) {
    const float halfHeight = queue.view.volume.max.y;
    const Vec3 focus = queue.view.position + queue.view.rotation * Axis::Forward * FOCUS_DISTANCE;
    const Conditions now{queue.toSun, queue.view.rotation, halfHeight, Scenery::Version()};
    const auto strayed = [&](const StillMap& map) { return Distance(focus, map.centre) / halfHeight; };
    const bool changed = std::exchange(conditions, now) != now;
    if (changed || strayed(*next) > RENEWED_AFTER) sharesDrawn = 0;

    if (changed || strayed(*still) > SLACK) {
        do DrawNextShare(queue, camera, focus);
        while (sharesDrawn > 0);
    } else if (sharesDrawn > 0 || strayed(*still) > RENEWED_AFTER) {
        DrawNextShare(queue, camera, focus);
    }
    DrawMovingCasters(queue);
}

// Most of the moving map stays clear, and clearing all of it each frame would cost more than drawing into it.
void ShadowMaps::DrawMovingCasters(const RenderQueue& queue) {
    const View& sunView = *still->sunView;
    std::optional<Rect> drawn;
    if (queue.movingCasterBounds) {
        const Bounds seen = queue.movingCasterBounds->Transformed(sunView.worldToView);
        const auto texel = [&](const Vec3& point) {
            return Vec2(point - sunView.volume.min) / sunView.pixelSize;
        };
        // With a texel more all round, for rounding.
        drawn = Rect{glm::max(glm::floor(texel(seen.min)) - 1.f, 0.f),
                     glm::min(glm::ceil(texel(seen.max)) + 1.f, static_cast<float>(SIZE))};
    }
    std::optional<Rect> cleared = movingDrawn ? movingDrawn : drawn;
    if (drawn && movingDrawn)
        cleared = Rect{glm::min(drawn->min, movingDrawn->min), glm::max(drawn->max, movingDrawn->max)};

    movingBuffer.Bind();
    if (cleared) Painter::ClearDepth(*cleared);
    DrawCasters(sunView, queue.movingCasters);
    movingDrawn = drawn;
}

void ShadowMaps::DrawNextShare(const RenderQueue& queue, const Camera& camera, const Vec3& focus) {
    next->buffer.Bind();
    if (sharesDrawn == 0) {
        next->centre = focus;
        // Upright in the level, so that the shadows of posts and walls run along the texels and keep straight
        // edges.
        next->sunView.emplace(focus, LookRotation(-queue.toSun, Vec3(queue.lightFrame[1])),
                              conditions.halfHeight * REACH, Vec2(-DEPTH, DEPTH) * conditions.halfHeight,
                              Vec2(SIZE));
        Painter::ClearDepth();
    }
    const float slack = conditions.halfHeight * SLACK + Distance(focus, next->centre);
    DrawCasters(*next->sunView, Scenery::StillCasters(queue, camera, slack, sharesDrawn, SHARES));
    sharesDrawn = (sharesDrawn + 1) % SHARES;
    if (sharesDrawn == 0) std::swap(still, next);
}

void ShadowMaps::Apply(const Program& lighting, const View& view) const {
    lighting.Set("uStillShadows", still->depth);
    lighting.Set("uMovingShadows", moving);
    const Mat4 clipToTexture = glm::scale(glm::translate(Mat4(), Vec3(0.5f)), Vec3(0.5f));
    lighting.Set("uViewToShadow", clipToTexture * still->sunView->Projection() * still->sunView->worldToView *
                                      glm::inverse(view.worldToView));
    lighting.Set("uShadowOffset", still->sunView->pixelSize * OFFSET_TEXELS);
}

void ShadowMaps::ApplyNone(const Program& lighting) {
    static const GlTexture unused(TextureFormat::Shadow, 1, 1);
    lighting.Set("uStillShadows", unused);
    lighting.Set("uMovingShadows", unused);
    lighting.Set("uViewToShadow", Mat4(0));
}
