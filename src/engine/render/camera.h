#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

/// An orthographic view along its object's +z. One in the background scene draws that scene into the
/// backdrop; any other draws everything else into the picture.
class Camera : public Component {
public:
    /// Half the height of the view.
    float Size = 5.625f;
    float Near = -25;
    float Far = 150;
    /// A higher one is drawn later.
    int Order = 0;
    /// Layers that it does not draw.
    std::vector<std::string> HiddenLayers;
    /// Off for a camera that draws over another one's picture.
    bool Clears = true;
    /// Behind everything lies the backdrop if it is shown and there is one, else the Atmosphere's sky, else
    /// this.
    Color Background = Colors::Black;
    bool ShowsBackdrop = true;
    /// A full-picture pass over what this camera has drawn.
    Material Effect;
    /// The pass that puts the finished picture on the screen. Its "_Scale" places the picture: x is the
    /// player's size, y and z are Picture::FitOn (0 for automatic).
    Material ScreenMaterial;
    /// When set, only models whose material has ReplacementTag are drawn, and with this material.
    Material Replacement;
    Name ReplacementTag;

    static void Describe(TypeInfo<Camera>& type);
    /// The running cameras, in the order of their enabling.
    static std::span<Camera* const> All();
    /// The first running camera outside the background scene.
    static Ref<Camera> Main();

    float Aspect() const { return Picture::SIZE.x / Picture::SIZE.y; }
    /// The world size of one pixel.
    float PixelSize() const { return 2 * Size / Picture::SIZE.y; }
    /// x and y in the picture's pixels from the bottom left, z the distance ahead.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    bool Sees(const Bounds& world) const;
    /// Whether the object's scene and layer are among those it draws.
    bool Draws(const GameObject& other) const;

    void OnEnable() override;
    void OnDisable() override;
    void Validate() const override;
};
