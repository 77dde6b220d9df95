#include "engine/physics/placed_shape.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"

namespace {

PlacedShape Capsule(const Vec3& center, float halfLength, float radius, const Quat& rotation) {
    return {{{0, halfLength, 0}, radius}, center, rotation};
}

// The quick answer must never differ from the sweep's, most of all near the edge, where the shapes all but
// touch at the start or at the end of the way.
TEST(PlacedShapeTest, WhatSurelyMeetsTellsASweepFindsTheSame) {
    RandomGenerator dice(11);
    int apart = 0, overlapping = 0;
    for (int pair = 0; pair < 4000; ++pair) {
        const auto turned = [&] {
            return glm::angleAxis(dice.Range(0.f, 6.3f),
                                  Normalized(dice.InsideUnitSphere() + 0.01f * Axis::Up));
        };
        const float obstacleRadius = dice.Range(0.2f, 0.6f);
        const PlacedShape obstacle =
            Capsule({}, pair % 3 == 0 ? 0 : dice.Range(0.f, 0.8f), obstacleRadius, turned());
        const float radius = dice.Range(0.f, 0.5f);
        const float distance = pair % 4 == 0 ? 0 : dice.Range(0.f, 1.f);
        const Vec3 direction = Normalized(dice.InsideUnitSphere() + 0.01f * Axis::Right);
        // Mostly about as far off as the two radii, the length of the shapes and the way allow.
        const Vec3 offset = Normalized(dice.InsideUnitSphere() + 0.01f * Axis::Forward) *
                            dice.Range(0.f, radius + obstacleRadius + distance + 1.6f);
        const PlacedShape moving =
            Capsule(offset, pair % 5 == 0 ? 0 : dice.Range(0.f, 0.5f), radius, turned());

        const std::optional<ShapeContact> contact = Sweep(moving, direction, distance, obstacle);
        switch (SurelyMeets(moving, distance, obstacle)) {
            case Meeting::Apart:
                ++apart;
                EXPECT_FALSE(contact) << "pair " << pair;
                break;
            case Meeting::Overlapping:
                ++overlapping;
                ASSERT_TRUE(contact) << "pair " << pair;
                EXPECT_EQ(contact->distance, 0) << "pair " << pair;
                break;
            case Meeting::Unsure: break;
        }
    }
    // Or the quick ways would not have been tried.
    EXPECT_GT(apart, 800);
    EXPECT_GT(overlapping, 800);

    // Upright capsules side by side, the moving one heading for the other: how far apart they are less their
    // radii, how far it goes, and what is sure of them.
    constexpr struct {
        float clearance, distance;
        Meeting sure;
    } EDGES[] = {
        {-0.002f, 0, Meeting::Overlapping}, {-0.0002f, 0, Meeting::Unsure}, {0.0002f, 0, Meeting::Unsure},
        {0.002f, 0, Meeting::Apart},        {0.5f, 0.49f, Meeting::Apart},  {0.5f, 0.51f, Meeting::Unsure},
    };
    for (const auto& edge : EDGES) {
        const PlacedShape still = Capsule({}, 0.65f, 0.5f, {});
        const PlacedShape moving = Capsule({1.f + edge.clearance, 0.3f, 0}, 0.4f, 0.5f, {});
        EXPECT_EQ(SurelyMeets(moving, edge.distance, still), edge.sure)
            << edge.clearance << " off, going " << edge.distance;
    }
    const PlacedShape box{{{0.5f, 0.5f, 0.5f}, 0}, {}, {}};
    EXPECT_EQ(SurelyMeets(Capsule({9, 0, 0}, 1, 0.5f, {}), 0, box), Meeting::Unsure);
}

}  // namespace
