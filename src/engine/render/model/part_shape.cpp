/*
 * Turns a part's definition into faces. ReadPartShape looks for the one key in SHAPES that the
 * part has, hands its value to the matching maker through a ShapeSource, and then applies the
 * changes that suit any shape: taper and lean, centring, and roughness. The makers check list
 * lengths and side counts before they call Shapes, which relies on them.
 */
#include "engine/render/model/part_shape.h"

#include "engine/resources/read.h"

namespace {

constexpr int MAX_SIDES = 64;
constexpr float SHEET_CELL = 1;

// What a maker gets to work with. It holds references, so it must not outlive the part's node.
struct ShapeSource {
    /// The value of the key that names the shape.
    const ContentNode& value;
    const ContentNode& part;
    uint32_t seed;

    float Option(std::string_view key, float usual) const { return ReadOr(part[key], usual); }

    // Two sides are enough for a flat blade with a front and a back.
    int Sides(int usual) const {
        const int sides = ReadOr(part["sides"], usual);
        if (sides < 2 || sides > MAX_SIDES) part.Fail("expected 2 to 64 sides");
        return sides;
    }

    template <class T>
    std::vector<T> List(size_t least) const {
        if (value.Items().size() < least) value.Fail("expected a list of at least " + std::to_string(least));
        return ReadAs<std::vector<T>>(value);
    }

    // Turns a profile of (radius, height) points that runs upwards. An arc below 360 is open
    // unless the part says otherwise. Back faces are added even when "open" is false but the arc
    // is partial, because the caps close the ends of the profile and not the gap in the arc.
    Shape Turned(const std::vector<Vec2>& profile) const {
        const float arc = Option("arc", 360);
        const bool open = ReadOr(part["open"], arc < 360);
        Shape shape = Shapes::Turn(profile, Sides(6), arc, !open);
        if (open || arc < 360) Shapes::AddBackFaces(shape);
        return shape;
    }
};

Shape Cylinder(const ShapeSource& source) {
    const std::vector<float> size = source.List<float>(2);
    // The third number is the radius at the top: [0.5, 2, 0.3] gives the profile (0.5, 0), (0.3,
    // 2). Without it the top is as wide as the bottom.
    return source.Turned({{size[0], 0}, {size.size() > 2 ? size[2] : size[0], size[1]}});
}

Shape Cone(const ShapeSource& source) {
    const Vec2 size = ReadAs<Vec2>(source.value);
    return source.Turned({{size.x, 0}, {0, size.y}});
}

Shape Lathe(const ShapeSource& source) {
    std::vector<Vec2> profile = source.List<Vec2>(2);
    // A profile written from the top down would turn the faces inside out.
    if (profile.front().y > profile.back().y) std::ranges::reverse(profile);
    return source.Turned(profile);
}

Shape Limb(const ShapeSource& source) {
    const ContentNode& radius = source.part["radius"];
    // One number serves as a list of one, which gives the limb the same radius along its whole
    // length.
    const auto radii =
        radius.IsList() ? ReadAs<std::vector<float>>(radius) : std::vector{ReadOr(radius, 0.08f)};
    if (radii.empty()) radius.Fail("expected at least one radius");
    return Shapes::Limb(source.List<Vec3>(2), radii, source.Sides(5));
}

using Source = const ShapeSource&;
// A key is both the name of the shape in content and the place of its value. To add a shape, add a
// row; ReadPartShape finds it from here.
constexpr std::pair<std::string_view, Shape (*)(Source)> SHAPES[] = {
    {"box", [](Source s) { return Shapes::Box(ReadAs<Vec3>(s.value), s.Option("bevel", 0)); }},
    {"ball", [](Source s) { return Shapes::Ball(ReadAs<Vec3>(s.value), s.Sides(6)); }},
    {"cylinder", Cylinder},
    {"cone", Cone},
    {"lathe", Lathe},
    {"limb", Limb},
    {"outline",
     [](Source s) {
         return Shapes::Extrude(s.List<Vec2>(3), s.Option("depth", 0.1f), s.Option("bevel", 0));
     }},
    {"prism", [](Source s) { return Shapes::Prism(ReadAs<Vec3>(s.value), 0); }},
    {"wedge", [](Source s) { return Shapes::Prism(ReadAs<Vec3>(s.value), 1); }},
    {"roof", [](Source s) { return Shapes::Roof(ReadAs<Vec3>(s.value), s.Option("thickness", 0.15f)); }},
    {"patch", [](Source s) { return Shapes::Patch(ReadAs<Vec2>(s.value), s.Option("ragged", 0), s.seed); }},
    {"strip", [](Source s) { return Shapes::Strip(ReadAs<Vec2>(s.value), s.Option("ragged", 0), s.seed); }},
    {"land",
     [](Source s) {
         return Shapes::Land(s.List<Vec2>(3), s.Option("ragged", 0), s.Option("depth", 0),
                             s.Option("flare", 0), s.seed);
     }},
    {"track",
     [](Source s) {
         return Shapes::Track(s.List<Vec2>(2), s.Option("width", 1), s.Option("ragged", 0), s.seed);
     }},
    {"sheet", [](Source s) { return Shapes::Sheet(ReadAs<Vec2>(s.value), SHEET_CELL); }},
};

// Moves the middle of the height to y = 0: a shape from 0 to 2 ends up from -1 to 1.
void Centre(Shape& shape) {
    const Vec2 range = Shapes::HeightRange(shape);
    for (Face& face : shape)
        for (Vec3& corner : face.corners) corner.y -= (range.x + range.y) / 2;
}

}  // namespace

Shape ReadPartShape(const ContentNode& part, uint32_t seed) {
    std::optional<Shape> shape;
    for (const auto& [key, make] : SHAPES) {
        // The search goes on after a match, so that a second shape key is reported instead of
        // ignored.
        if (!part.Has(key)) continue;
        if (shape) part.Fail("a part has only one shape");
        shape = make({part[key], part, seed});
    }
    if (!shape) part.Fail("expected a shape such as 'box', or 'model' or 'parts'");

    if (part["taper"] || part["lean"])
        Shapes::Taper(*shape, ReadOr(part["taper"], Vec2(1)), ReadOr(part["lean"], Vec2(0)));
    if (ReadOr(part["center"], false)) Centre(*shape);
    // Roughness comes last because it derives its noise from the corners' final positions.
    if (part["rough"]) Shapes::Roughen(*shape, ReadAs<float>(part["rough"]), seed);
    return std::move(*shape);
}

bool IsFlatPart(const ContentNode& part) {
    return part.Has("patch") || part.Has("strip") || part.Has("sheet") || part.Has("track");
}
