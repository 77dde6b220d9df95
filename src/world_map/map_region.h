#pragma once

#include "engine/scene/component.h"

class Model;
class RandomGenerator;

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
        /// Lines the outline instead of filling it, so that the wall shows even where the region is thin.
        bool Rim = false;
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
    void Fill(const Cover& cover, RandomGenerator& random);
    void Line(const Cover& cover, RandomGenerator& random);
    void Place(const Cover& cover, Vec2 place, RandomGenerator& random);
    /// The distance from the outline, negative outside it.
    float DepthAt(Vec2 point) const;
};
