#pragma once

#include "engine/render/gl/gl_objects.h"
#include "engine/render/gl/program.h"
#include "engine/render/material.h"
#include "engine/render/passes/view.h"
#include "engine/render/rendering.h"

struct MeshDraw;

enum class DepthUse { Ignore, Test, TestAndWrite };

/// Issues the draw calls of one view into whatever framebuffer is bound.
class Painter {
public:
    static inline Rendering::Statistics statistics;

    /// `sceneCopy` receives the picture so far whenever a shader wants it.
    explicit Painter(const View& view, const GlTexture* sceneCopy = nullptr);

    static void Clear(const Color& color);
    static void ClearDepth();
    /// Only within a rectangle of pixels.
    static void ClearDepth(const Rect& pixels);
    static void SetDepthUse(DepthUse use);
    /// For a shader whose colours are already multiplied by their alpha.
    static void BlendPremultiplied();
    /// For a target whose alpha holds something else.
    static void BlendKeepingAlpha();
    /// Makes the textures that a list or material needs. Some are rendered, so this must precede any pass.
    static void Prepare(const DrawList& list);
    static void Prepare(const Material& material, Geometry geometry);

    /// Sets up the material's shader, parameters and blending. Null when it cannot be drawn.
    const Program* Use(Geometry geometry, const Material& material) const;

    /// Draws nothing with the material, so that the driver has everything it needs for it ready; with
    /// `keepingAlpha`, blending as decals do.
    void WarmUp(Geometry geometry, const Material& material, bool keepingAlpha = false) const;

    void DrawMesh(const MeshDraw& draw, const Material& material, IndexRange range) const;
    /// Upload precedes DrawRuns.
    static void Upload(const DrawList& list);
    void DrawRuns(const DrawList& list, IndexRange runs, bool depthTested) const;
    /// Covers a rectangle of pixels, as far away as can be, with the program in use.
    void Cover(const Program& program, const Rect& pixels) const;
    void Cover(const Program& program) const { Cover(program, {Vec2(0), view.pixels}); }

private:
    const View view;
    const Mat4 projection;
    const GlTexture* sceneCopy;
};
