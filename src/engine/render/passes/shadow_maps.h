#pragma once

#include <memory>
#include <optional>

#include "engine/render/gl/gl_objects.h"
#include "engine/render/passes/view.h"

class Camera;
class Program;
class RenderQueue;

/// The sun's shadows round a view. Those of merged scenery are kept until the view has moved on or the
/// scenery changes; those of everything else are drawn each frame into a second map. While the view moves,
/// the next still map is drawn ahead a share at a time, so that no frame pays for all of it.
class ShadowMaps {
public:
    static constexpr int SIZE = 1280;

    void Update(const RenderQueue& queue, const Camera& camera);
    /// Gives the lighting pass the maps, after Update.
    void Apply(const Program& lighting, const View& view) const;
    /// Gives it maps that shade nothing.
    static void ApplyNone(const Program& lighting);

private:
    /// What the still map was drawn for.
    struct Conditions {
        Vec3 toSun;
        Quat viewRotation;
        float halfHeight = 0;
        int sceneryVersion = 0;

        bool operator==(const Conditions&) const = default;
    };

    struct StillMap {
        StillMap();

        GlTexture depth{TextureFormat::Shadow, SIZE, SIZE};
        GlFramebuffer buffer{{}, &depth};
        std::optional<View> sunView;
        Vec3 centre;
    };

    void DrawNextShare(const RenderQueue& queue, const Camera& camera, const Vec3& focus);
    void DrawMovingCasters(const RenderQueue& queue);

    std::unique_ptr<StillMap> still = std::make_unique<StillMap>();
    std::unique_ptr<StillMap> next = std::make_unique<StillMap>();
    int sharesDrawn = 0;
    GlTexture moving{TextureFormat::Shadow, SIZE, SIZE};
    GlFramebuffer movingBuffer{{}, &moving};
    /// The texels of the moving map that may hold more than a clear depth.
    std::optional<Rect> movingDrawn = Rect{Vec2(0), Vec2(SIZE)};
    Conditions conditions;
};
