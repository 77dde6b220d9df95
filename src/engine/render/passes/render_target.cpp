/*
 * Draws a queue into a picture by first storing the surfaces of opaque meshes and then lighting
 * them once per pixel. Draw runs the passes in a fixed order: surfaces, decals on their paint, the
 * backdrop, point lights, lighting, and last the see-through things. The passes hand results on
 * through the shared buffers, and the scratch texture changes its role on the way from summed
 * light to a copy of the picture. Effects and overlays work on the finished picture afterwards.
 */
#include "engine/render/passes/render_target.h"

#include "engine/render/model/patterns.h"
#include "engine/render/passes/painter.h"
#include "engine/render/passes/render_queue.h"
#include "engine/render/passes/shadow_maps.h"

namespace {

/// A software renderer's other threads can fill these in while this one prepares the next.
constexpr int TRIANGLES_PER_FLUSH = 5000;
/// It also takes a much slower path with any mesh that crosses the viewport's edge, so that is moved outward.
constexpr int GUARD_BAND = 3;
/// The rest of a point light's range rounds to no light.
constexpr float LIT_RANGE = 0.9f;

// One row per pattern, with the pattern's bytes spread over texels of four floats. It is built at
// the first call and kept, so patterns must be complete by then.
const GlTexture& PatternTable() {
    static const GlTexture table(TextureFormat::Table, sizeof(Pattern) / sizeof(Vec4),
                                 static_cast<int>(Patterns::All().size()), Patterns::All().data());
    return table;
}

void SetAtmosphere(const Program& program, const RenderQueue& queue) {
    const Lighting& lighting = queue.lighting;
    program.Set("uToSun", glm::mat3(queue.view.worldToView) * queue.toSun);
    program.Set("uSun", lighting.Sun);
    program.Set("uAmbient", lighting.Ambient);
    program.Set("uFigureLight", lighting.FigureLight);
    program.Set("uOutline", lighting.Outline);
    program.Set("uFog", lighting.Fog);
    // The third row of the matrix from view to light frame: its dot product with a point in the
    // view gives the z that fog is measured along.
    const Vec4 frameZ = glm::transpose(glm::inverse(queue.view.worldToView * queue.lightFrame))[2];
    // Scales that z to 0 where the fog begins and 1 where it is full. With a range of 20 to 60, a
    // z of 30 gives (30 - 20) / 40 = 0.25. The minimum of 0.01 avoids dividing by zero when both
    // ends are equal.
    program.Set("uFogPlane", (frameZ - Vec4(0, 0, 0, lighting.FogRange.x)) /
                                 std::max(lighting.FogRange.y - lighting.FogRange.x, 0.01f));
}

// Measures from the low corner of the view's volume, and does not clip, so the rectangle may reach
// outside the picture.
Rect PixelsOf(const Bounds& world, const View& view) {
    const Bounds seen = world.Transformed(view.worldToView);
    return {Vec2(seen.min - view.volume.min) / view.pixelSize,
            Vec2(seen.max - view.volume.min) / view.pixelSize};
}

void Prepare(const RenderQueue& queue) {
    Painter::Prepare(queue.quads);
    for (const MeshDraw& draw : queue.opaque) Painter::Prepare(*draw.material, Geometry::Mesh);
    for (const DecalDraw& decal : queue.decals) Painter::Prepare(*decal.material, Geometry::Quads);
    for (const BlendedDraw& draw : queue.blended)
        if (draw.mesh) Painter::Prepare(*draw.mesh->material, Geometry::Mesh);
}

}  // namespace

RenderTarget::Buffers::Buffers(int width, int height)
    : scratch(TextureFormat::Color, width, height),
      paint(TextureFormat::Color, width, height),
      facing(TextureFormat::Color, width, height),
      surface(TextureFormat::Color, width, height),
      depth(TextureFormat::Depth, width, height) {}

RenderTarget::RenderTarget(int width, int height)
    : colors(TextureFormat::Color, width, height), buffers(std::make_shared<Buffers>(width, height)) {}

// Sharing ownership lets the buffers outlive the owner, whose reference is used only during
// construction.
RenderTarget::RenderTarget(BuffersOf shared)
    : colors(TextureFormat::Color, shared.owner.colors.width, shared.owner.colors.height),
      buffers(shared.owner.buffers) {}

void RenderTarget::Clear(const Color& fill) const {
    colorBuffer.Bind();
    Painter::Clear(fill);
}

void RenderTarget::Draw(const RenderQueue& queue, const Backdrop& backdrop, const ShadowMaps* shadows) const {
    // Comes before the first Bind, since preparing a texture may itself render.
    Prepare(queue);
    if (backdrop.sky) Painter::Prepare(*backdrop.sky, Geometry::Quads);
    const Painter painter(queue.view, &buffers->scratch);
    DrawSurfaces(queue);
    DrawDecals(painter, queue);
    DrawBackdrop(painter, backdrop);
    // Without opaque meshes there are no surfaces to light, and the backdrop alone lies behind the
    // blended draws.
    if (!queue.opaque.empty()) {
        DrawPointLights(painter, queue);
        DrawLighting(painter, queue, shadows);
    }
    DrawBlended(painter, queue);
}

void RenderTarget::DrawSurfaces(const RenderQueue& queue) const {
    View wide = queue.view;
    const Vec3 spread(GUARD_BAND, GUARD_BAND, 1);
    // Widens the volume by the same factor as the viewport below, so that models keep their place
    // and size in the picture. Depth is not scaled, because later passes test against it with the
    // view's own volume.
    wide.volume = {wide.volume.min * spread, wide.volume.max * spread};
    const Painter painter(wide);
    buffers->surfaceBuffer.BindWithin(GUARD_BAND);
    Painter::Clear(Colors::Clear);
    Painter::ClearDepth();
    Painter::SetDepthUse(DepthUse::TestAndWrite);
    int waiting = 0;
    for (const MeshDraw& draw : queue.opaque) {
        painter.DrawMesh(draw, *draw.material, draw.shown);
        waiting += draw.shown.count / 3;
        // Three meshes of 2000 triangles are flushed together after the third, at 6000, and the
        // count starts again.
        if (waiting < TRIANGLES_PER_FLUSH) continue;
        GlFramebuffer::Flush();
        waiting = 0;
    }
}

void RenderTarget::DrawDecals(const Painter& painter, const RenderQueue& queue) const {
    if (queue.decals.empty()) return;
    // This framebuffer has no depth attached, because the decal shaders read the depth texture.
    buffers->paintBuffer.Bind();
    Painter::SetDepthUse(DepthUse::Ignore);
    const View& view = queue.view;
    // Leads from a pixel and its depth back to the world; each decal then adds its own step into
    // its volume.
    const Mat4 pixelToWorld = glm::inverse(view.worldToView) * view.PixelToView();
    for (const DecalDraw& decal : queue.decals) {
        const Program* program = painter.Use(Geometry::Quads, *decal.material);
        if (!program) continue;
        // Must follow Use, which sets the material's own blending. The paint's alpha has to
        // survive the decal.
        if (decal.material->Blending() == Blend::Alpha) Painter::BlendKeepingAlpha();
        program->Set("uDepth", buffers->depth);
        program->Set("uFacing", buffers->facing);
        program->Set("uPixelToProjector", decal.worldToVolume * pixelToWorld);
        program->Set("uSeed", decal.seed);
        painter.Cover(*program, PixelsOf(decal.bounds, view));
    }
}

void RenderTarget::DrawBackdrop(const Painter& painter, const Backdrop& backdrop) const {
    static const Material copying("engine/copy");
    depthTestedBuffer.Bind();
    if (backdrop.color) Painter::Clear(*backdrop.color);
    // A picture takes precedence over a sky. With neither, the colour that was cleared to remains,
    // or the old picture if there was none.
    const Material* material = backdrop.picture ? &copying : backdrop.sky;
    const Program* program = material ? painter.Use(Geometry::Quads, *material) : nullptr;
    if (!program) return;
    if (backdrop.picture) program->Set("uTexture", *backdrop.picture);
    // The cover lies as far away as can be, so the test leaves out pixels that opaque meshes have
    // taken.
    Painter::SetDepthUse(DepthUse::Test);
    painter.Cover(*program);
}

void RenderTarget::ShowSurfaces(const Program& program, const View& view) const {
    program.Set("uFacing", buffers->facing);
    program.Set("uDepth", buffers->depth);
    program.Set("uViewCorner", view.volume.min);
    program.Set("uViewSize", view.volume.Size());
}

void RenderTarget::DrawPointLights(const Painter& painter, const RenderQueue& queue) const {
    static const Material pointLight("engine/point_light");
    buffers->scratchBuffer.Bind();
    // Cleared even without lights, because DrawLighting reads this texture in any case and would
    // take an earlier copy of the picture for light.
    Painter::Clear(Colors::Clear);
    const Program* program = queue.lights.empty() ? nullptr : painter.Use(Geometry::Quads, pointLight);
    if (!program) return;
    ShowSurfaces(*program, queue.view);
    Painter::SetDepthUse(DepthUse::Ignore);
    for (const PointLight& light : queue.lights) {
        program->Set("uPlace", Vec4(queue.view.ToView(light.position), 1 / light.range));
        program->Set("uColor", light.color);
        // Only this part of the screen is shaded. A range of 5 gives a box 9 wide, 4.5 to each
        // side of the light.
        const Bounds lit = Bounds::Around(light.position, Vec3(2 * LIT_RANGE * light.range));
        painter.Cover(*program, PixelsOf(lit, queue.view));
    }
}

void RenderTarget::DrawLighting(const Painter& painter, const RenderQueue& queue,
                                const ShadowMaps* shadows) const {
    static const Material lighting("engine/lighting");
    colorBuffer.Bind();
    const Program* program = painter.Use(Geometry::Quads, lighting);
    if (!program) return;
    program->Set("uPaint", buffers->paint);
    program->Set("uSurface", buffers->surface);
    program->Set("uLights", buffers->scratch);
    ShowSurfaces(*program, queue.view);
    program->Set("uPatterns", PatternTable());
    // A program keeps its uniforms between draws, so the case without shadows has to be set as
    // well.
    if (shadows)
        shadows->Apply(*program, queue.view);
    else
        ShadowMaps::ApplyNone(*program);
    SetAtmosphere(*program, queue);
    Painter::SetDepthUse(DepthUse::Ignore);
    // Must follow Use, which chooses the material's blending. The lit surfaces are laid over the
    // backdrop that is already in the picture.
    Painter::BlendPremultiplied();
    painter.Cover(*program);
}

// Goes through the queue in the order that Finish gave it. Opaque surfaces hide what lies behind
// them, but blended draws leave the depth as it is and so do not hide each other.
void RenderTarget::DrawBlended(const Painter& painter, const RenderQueue& queue) const {
    depthTestedBuffer.Bind();
    Painter::Upload(queue.quads);
    for (const BlendedDraw& draw : queue.blended) {
        if (!draw.mesh) {
            painter.DrawRuns(queue.quads, draw.runs, true);
            continue;
        }
        const Material& material = *draw.mesh->material;
        Painter::SetDepthUse(material.DepthTested() ? DepthUse::Test : DepthUse::Ignore);
        painter.DrawMesh(*draw.mesh, material, draw.mesh->shown);
    }
}

void RenderTarget::ApplyEffect(const Material& effect, const View& view) const {
    Painter::Prepare(effect, Geometry::Quads);
    colorBuffer.Bind();
    // Copies from the framebuffer bound just above. The effect reads this copy because a shader
    // cannot reliably sample the texture it is drawing into.
    buffers->scratch.CopyFromFramebuffer();
    const Painter painter(view);
    const Program* program = painter.Use(Geometry::Quads, effect);
    if (!program) return;
    program->Set("uTexture", buffers->scratch);
    program->Set("uDepth", buffers->depth);
    Painter::SetDepthUse(DepthUse::Ignore);
    painter.Cover(*program);
}

void RenderTarget::DrawOverlay(const DrawList& list) const {
    Painter::Prepare(list);
    colorBuffer.Bind();
    Painter::Upload(list);
    // The flat view has the picture's size in pixels, and runs are drawn in list order without a
    // depth test.
    Painter(View::Flat(Vec2(colors.width, colors.height)), &buffers->scratch)
        .DrawRuns(list, {0, static_cast<int>(list.Runs().size())}, false);
}

void RenderTarget::WarmUp(std::span<const Look> looks) const {
    const Painter painter(View::Flat(Vec2(colors.width, colors.height)));
    for (const Look& look : looks) {
        const Material& material = look.material;
        // The same choice that RenderQueue makes between opaque and blended meshes. Framebuffers
        // and depth use in these branches must be kept in step with the passes above, or the
        // driver readies a state that is not the one drawn with.
        const bool surface = look.pass == Pass::World && look.geometry == Geometry::Mesh &&
                             material.Blending() == Blend::Opaque;
        if (surface) {
            buffers->surfaceBuffer.BindWithin(GUARD_BAND);
            Painter::SetDepthUse(DepthUse::TestAndWrite);
        } else if (look.pass == Pass::World) {
            depthTestedBuffer.Bind();
            Painter::SetDepthUse(material.DepthTested() ? DepthUse::Test : DepthUse::Ignore);
        } else if (look.pass == Pass::Decal) {
            buffers->paintBuffer.Bind();
            Painter::SetDepthUse(DepthUse::Ignore);
        } else if (look.pass == Pass::Picture) {
            colorBuffer.Bind();
            Painter::SetDepthUse(DepthUse::Ignore);
        } else {
            continue;
        }
        painter.WarmUp(look.geometry, material, look.pass == Pass::Decal);
    }
}
