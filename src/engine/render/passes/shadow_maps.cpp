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
constexpr float SLACK = 0.45f;
constexpr float DEPTH = 10;
/// Surfaces are looked up this many texels off themselves, or they would shade themselves in stripes.
constexpr float OFFSET_TEXELS = 1.4f;

void DrawCasters(const GlFramebuffer& buffer, const View& sunView, std::span<const MeshDraw> casters) {
    static const Material depthOnly("engine/shadow");
    buffer.Bind();
    Painter::ClearDepth();
    Painter::SetDepthUse(DepthUse::TestAndWrite);
    const Painter painter(sunView);
    for (const MeshDraw& draw : casters) painter.DrawMesh(draw, depthOnly, draw.casters);
}

}  // namespace

ShadowMaps::ShadowMaps() {
    // Scenery has long straight edges, which would come out serrated.
    still.SetSmooth(true);
}

void ShadowMaps::Update(const RenderQueue& queue, const Camera& camera) {
    const float halfHeight = queue.view.volume.max.y;
    const Vec3 focus = queue.view.position + queue.view.rotation * Axis::Forward * FOCUS_DISTANCE;
    const Conditions now{queue.toSun, queue.view.rotation, halfHeight, Scenery::Version()};
    if (!sunView || now != conditions || Distance(focus, centre) > halfHeight * SLACK) {
        conditions = now;
        centre = focus;
        // Upright in the level, so that the shadows of posts and walls run along the texels and keep straight
        // edges.
        sunView.emplace(centre, LookRotation(-queue.toSun, Vec3(queue.lightFrame[1])), halfHeight * REACH,
                        Vec2(-DEPTH, DEPTH) * halfHeight, Vec2(SIZE));
        DrawCasters(stillBuffer, *sunView, Scenery::StillCasters(queue, camera, halfHeight * SLACK));
    }
    DrawCasters(movingBuffer, *sunView, queue.movingCasters);
}

void ShadowMaps::Apply(const Program& lighting, const View& view) const {
    lighting.Set("uStillShadows", still);
    lighting.Set("uMovingShadows", moving);
    const Mat4 clipToTexture = glm::scale(glm::translate(Mat4(), Vec3(0.5f)), Vec3(0.5f));
    lighting.Set("uViewToShadow", clipToTexture * sunView->Projection() * sunView->worldToView *
                                      glm::inverse(view.worldToView));
    lighting.Set("uShadowOffset", sunView->pixelSize * OFFSET_TEXELS);
}

void ShadowMaps::ApplyNone(const Program& lighting) {
    static const GlTexture unused(TextureFormat::Shadow, 1, 1);
    lighting.Set("uStillShadows", unused);
    lighting.Set("uMovingShadows", unused);
    lighting.Set("uViewToShadow", Mat4(0));
}
