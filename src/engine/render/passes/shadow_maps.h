#pragma once

#include <optional>

#include "engine/render/gl/gl_objects.h"
#include "engine/render/passes/view.h"

class Camera;
class Program;
class RenderQueue;

/// The sun's shadows round a view. Those of merged scenery are kept until the view has moved on or the
/// scenery changes; those of everything else are drawn each frame into a second map.
class ShadowMaps {
public:
    static constexpr int SIZE = 1280;

    ShadowMaps();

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

    GlTexture still{TextureFormat::Shadow, SIZE, SIZE};
    GlTexture moving{TextureFormat::Shadow, SIZE, SIZE};
    GlFramebuffer stillBuffer{{}, &still};
    GlFramebuffer movingBuffer{{}, &moving};
    std::optional<View> sunView;
    Vec3 centre;
    Conditions conditions;
};
