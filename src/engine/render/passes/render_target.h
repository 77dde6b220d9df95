#pragma once

#include <memory>
#include <span>

#include "engine/render/gl/gl_objects.h"
#include "engine/render/looks.h"

class Material;
class Painter;
class Program;
class RenderQueue;
class ShadowMaps;
struct View;

/// What lies behind everything that a view draws: the first of these that is given.
struct Backdrop {
    const GlTexture* picture = nullptr;
    const Material* sky = nullptr;
    std::optional<Color> color;
};

/// A picture and the buffers needed to draw a world into it.
///
/// Opaque models only write down their surfaces. Patterns, light and outlines then cost the same for every
/// pixel however many triangles cover it, which is what keeps a software renderer fast.
class RenderTarget {
public:
    /// Whose working buffers a picture draws in.
    struct BuffersOf {
        const RenderTarget& owner;
    };

    RenderTarget(int width, int height);
    /// Of the owner's size, with only the picture its own. Each Draw starts the buffers afresh, so the two
    /// can take turns as long as an effect follows the Draw that it is for.
    explicit RenderTarget(BuffersOf shared);

    void Clear(const Color& fill) const;
    void Draw(const RenderQueue& queue, const Backdrop& backdrop, const ShadowMaps* shadows) const;
    /// Passes the picture through a material; `view` is that of the last Draw, and nothing else may have
    /// drawn in the buffers since.
    void ApplyEffect(const Material& effect, const View& view) const;
    void DrawOverlay(const DrawList& list) const;
    /// Draws nothing with each look that is drawn into a picture, in the state of the pass that would draw
    /// it. A software driver readies each shader for each state at its first draw, which can take a whole
    /// frame. Painter::Prepare must have been given the looks first.
    void WarmUp(std::span<const Look> looks) const;

    const GlTexture& Result() const { return colors; }
    Bitmap ReadPixels() const { return colorBuffer.ReadPixels(); }

private:
    void DrawSurfaces(const RenderQueue& queue) const;
    void DrawDecals(const Painter& painter, const RenderQueue& queue) const;
    void DrawBackdrop(const Painter& painter, const Backdrop& backdrop) const;
    void ShowSurfaces(const Program& program, const View& view) const;
    void DrawPointLights(const Painter& painter, const RenderQueue& queue) const;
    void DrawLighting(const Painter& painter, const RenderQueue& queue, const ShadowMaps* shadows) const;
    void DrawBlended(const Painter& painter, const RenderQueue& queue) const;

    /// What a Draw works in besides the picture.
    struct Buffers {
        Buffers(int width, int height);

        /// Holds the sum of the point lights, and later copies of the picture.
        GlTexture scratch;
        GlTexture paint, facing, surface, depth;
        GlFramebuffer scratchBuffer{{&scratch}, nullptr};
        GlFramebuffer surfaceBuffer{{&paint, &facing, &surface}, &depth};
        GlFramebuffer paintBuffer{{&paint}, nullptr};
    };

    GlTexture colors;
    std::shared_ptr<const Buffers> buffers;
    GlFramebuffer colorBuffer{{&colors}, nullptr};
    GlFramebuffer depthTestedBuffer{{&colors}, &buffers->depth};
};
