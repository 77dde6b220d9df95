#pragma once

#include <vector>

#include "engine/render/gl/program.h"
#include "engine/render/material.h"

class Component;

/// Where a look is drawn, which decides the state that its shader is drawn in.
enum class Pass {
    /// Among the world's models and sprites, and its sky.
    World,
    /// Onto the world's surfaces.
    Decal,
    /// Over the finished picture: a camera's effect, the picture's interface.
    Picture,
    /// Onto the screen: the filter, the screen's interface.
    Screen,
};

/// A material, and how and where it is drawn.
struct Look {
    Pass pass;
    Geometry geometry;
    Material material;
};

/// Lets a kind of component that draws with a material of its own, without being a renderer, say so from
/// its own source file: `const LookSource source([](const Component& component, std::vector<Look>& looks)
/// {...});`
class LookSource {
public:
    using Add = void (*)(const Component& component, std::vector<Look>& looks);
    explicit LookSource(Add add);
};

/// The looks that the world can come to show, each state once: those of its objects, active or not, and of
/// the templates that their fields name, however deep. Templates that the world's own objects name are
/// loaded; those named only inside templates are followed only if they are loaded already, since loading all
/// that could be named would cost more memory than their looks are worth. A model whose material is its
/// usual "figure" or "scenery" may be left out, since telling which would mean building it.
std::vector<Look> LooksInWorld();
