#pragma once

#include "engine/scene/component.h"

class Model;

/// A wood, a mountain range or a shore. One outline gives both the wall that stops the pawn and the scenery
/// that shows why, so that the two cannot disagree.
class MapRegion : public Component {
public:
    /// One kind of scenery, strewn evenly over the region.
    struct Cover {
        std::vector<Asset<Model>> Of;
        float Spacing = 1;
        /// How far inside the outline it keeps.
        float Margin = 0;
        Vec2 Scale{0.85f, 1.2f};

        static void Describe(TypeInfo<Cover>& type);
    };

    /// In the map's coordinates.
    std::vector<Vec2> Outline;
    /// Without the wall the pawn passes under the trees: a hidden path.
    bool Solid = true;
    std::vector<Cover> Covers;

    static void Describe(TypeInfo<MapRegion>& type);
    void OnCreate() override;
    void Validate() const override;

private:
    void BuildWall(Vec2 from, Vec2 to);
    void Strew(const Cover& cover);
    /// The distance from the outline, negative outside it.
    float DepthAt(Vec2 point) const;
};
