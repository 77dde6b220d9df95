#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

/// Sun, ambient light and fog. Directions and distances are in the frame of the object that carries it.
struct Lighting {
    Vec3 ToSun{-0.6f, 0.59f, -0.54f};
    Color Sun{0.72f, 0.56f, 0.26f};
    Color Ambient{0.42f, 0.44f, 0.66f};
    /// Added on the shaded sides of figures, so that they stand out.
    Color FigureLight{0.17f, 0.14f, 0.08f};
    Color Outline{0.13f, 0.07f, 0.16f};
    /// Its alpha is the most that it covers.
    Color Fog = Colors::Clear;
    /// The z where the fog begins, and where it is thickest.
    Vec2 FogRange{6, 20};
    bool Shadows = true;
};

/// A scene's mood. Of several in a scene, the one enabled last counts; a background scene without one takes
/// the main scene's.
class Atmosphere : public Component, public Lighting {
public:
    /// Drawn behind everything.
    Material Sky;

    static void Describe(TypeInfo<Atmosphere>& type);
    static Ref<Atmosphere> Of(SceneKind scene);

    void OnEnable() override;
    void OnDisable() override;
};
