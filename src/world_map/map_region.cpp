/*
 * Turns one outline into box colliders along its sides and into scenery, all made as children when
 * the region is created. `Fill` strews a jittered grid over the bounding box and keeps the places
 * that `DepthAt` finds deep enough inside; `Line` walks along the sides instead. Both end in
 * `Place`, and all covers draw from one random generator in turn, so the order of the draws
 * decides the layout.
 */
#include "world_map/map_region.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/model_renderer.h"
#include "world_map/map_ground.h"

namespace {

constexpr float WALL_THICKNESS = 0.2f;
constexpr float WALL_DEPTH = 20;
constexpr float GROUND_TILT = -45;
/// As a share of the spacing.
constexpr float JITTER = 0.3f;
constexpr float MOST_YAW = 40;

}  // namespace

void MapRegion::Cover::Describe(TypeInfo<Cover>& type) {
    type.Fields(MEMBER(Of), MEMBER(Spacing), MEMBER(Margin), MEMBER(Rim), MEMBER(Scale));
}

void MapRegion::Describe(TypeInfo<MapRegion>& type) {
    type.Fields(MEMBER(Outline), MEMBER(Solid), MEMBER(Covers));
}
REGISTER_COMPONENT(MapRegion);

void MapRegion::Validate() const {
    if (Outline.size() < 3) Complain("an outline needs three points");
    for (const Cover& cover : Covers) {
        if (cover.Of.empty() || cover.Spacing <= 0) Complain("a cover needs models and a spacing above 0");
    }
}

void MapRegion::OnCreate() {
    // The remainder joins the last point to the first: with four points, side 3 runs from point 3
    // to point 0.
    for (size_t i = 0; Solid && i < Outline.size(); ++i)
        BuildWall(Outline[i], Outline[(i + 1) % Outline.size()]);
    // The seed is the number of corners, so an unchanged region looks the same each time. Changing
    // one cover shifts the draws of those after it.
    RandomGenerator random(Outline.size());
    for (const Cover& cover : Covers) cover.Rim ? Line(cover, random) : Fill(cover, random);
}

// The box lies along x around the middle of the side and is then turned. From (0, 0) to (3, 4) it
// is 5 long, centred on (1.5, 2) and turned by about 53 degrees.
void MapRegion::BuildWall(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const Ref<GameObject> wall = World::CreateObject("Wall", &Object());
    wall->SetPosition({(from + to) / 2.f, 0});
    wall->SetEulerAngles({0, 0, glm::degrees(std::atan2(along.y, along.x))});
    wall->AddComponent<BoxCollider>()->SetSize({glm::length(along), WALL_THICKNESS, WALL_DEPTH});
}

void MapRegion::Fill(const Cover& cover, RandomGenerator& random) {
    Vec2 low = Outline.at(0), high = low;
    for (const Vec2& point : Outline) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const Vec2 cells = (high - low) / cover.Spacing;
    for (int row = 0; row <= FloorToInt(cells.y); ++row) {
        for (int column = 0; column <= FloorToInt(cells.x); ++column) {
            // Drawn for rejected places too, while `Place` draws for accepted ones only, so a new
            // `Margin` also changes the pieces that stay.
            const Vec2 jitter{random.Range(-JITTER, JITTER), random.Range(-JITTER, JITTER)};
            const Vec2 stagger(row % 2 == 0 ? 0 : 0.5f, 0);
            const Vec2 place = low + (Vec2(column, row) + stagger + jitter) * cover.Spacing;
            if (DepthAt(place) >= cover.Margin) Place(cover, place, random);
        }
    }
}

// `ahead` is the distance to the next piece and carries over corners, so the spacing does not
// restart there. With even steps of 1, a side of 2.5 gets pieces at 0, 1 and 2, and the next side
// starts at 0.5. `Margin` plays no part here.
void MapRegion::Line(const Cover& cover, RandomGenerator& random) {
    float ahead = 0;
    Vec2 from = Outline.back();
    for (const Vec2& to : Outline) {
        const float length = glm::distance(from, to);
        for (; ahead < length; ahead += cover.Spacing * (1 + random.Range(-JITTER, JITTER)))
            Place(cover, glm::mix(from, to, ahead / length), random);
        ahead -= length;
        from = to;
    }
}

void MapRegion::Place(const Cover& cover, Vec2 place, RandomGenerator& random) {
    const Ref<GameObject> piece = World::CreateObject("Cover", &Object());
    piece->SetPosition(OnMapGround(place));
    piece->SetRotation(Euler({GROUND_TILT, 0, 0}) * Euler({0, random.Range(-MOST_YAW, MOST_YAW), 0}));
    piece->SetLocalScale(Vec3(random.Range(cover.Scale.x, cover.Scale.y)));
    // Kept inactive until the renderer has its model and its static mark.
    piece->SetActive(false);
    const Ref<ModelRenderer> renderer = piece->AddComponent<ModelRenderer>();
    renderer->Model = cover.Of.at(random.Range(0, static_cast<int>(cover.Of.size())));
    renderer->Static = true;
    piece->SetActive(true);
}

float MapRegion::DepthAt(Vec2 point) const {
    bool inside = false;
    float nearest = std::numeric_limits<float>::max();
    Vec2 from = Outline.back();
    for (const Vec2& to : Outline) {
        const Vec2 along = to - from;
        // Comparing both ends in the same way leaves out horizontal sides, so the division by
        // `along.y` below cannot meet zero. A corner at the point's height is counted once where
        // the outline passes through it.
        const bool level = (from.y > point.y) != (to.y > point.y);
        if (level && point.x < from.x + along.x * (point.y - from.y) / along.y) inside = !inside;
        const float share = std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.f, 1.f);
        nearest = std::min(nearest, glm::distance(point, from + along * share));
        from = to;
    }
    return inside ? nearest : -nearest;
}
