/*
 * Builds shapes as lists of faces with three or four corners. The solid ones lay out rings of
 * points and pass them to Loft, which joins neighbouring rings with quads and can fill the two
 * ends, while flat ones such as Patch and Sheet add their faces directly. The direction of a ring
 * decides which way its faces point, so outlines from content are reversed where they run the
 * wrong way. Taper and Roughen rebuild a finished shape through AddFace, which drops whatever has
 * collapsed.
 */
#include "engine/render/model/shapes.h"

#include <algorithm>
#include <limits>
#include <numbers>
#include <numeric>

#include "engine/render/noise.h"

namespace {

using glm::vec2;
using glm::vec3;
/// Seen from the next ring, a ring's points run so that their cross product points at it.
using Ring = std::vector<vec3>;

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
constexpr float EDGE_STEP = 0.3f;
// Compared with the length of a cross product, which is twice the area.
constexpr float NO_AREA = 1e-9f;

// Leaves out corners that coincide, so a quad with one collapsed edge becomes a triangle, as at
// the tip of a cone. What has fewer than three corners left, or no area, is not added. Builders
// rely on this and do not treat such cases themselves.
void AddFace(Shape& shape, std::initializer_list<vec3> corners) {
    Face face;
    for (const vec3& corner : corners) {
        const auto same = [&](const vec3& other) { return glm::distance(other, corner) < 1e-5f; };
        if (std::none_of(face.corners.begin(), face.corners.begin() + face.count, same))
            face.corners[face.count++] = corner;
    }
    if (face.count >= 3 && glm::length(face.Normal()) > NO_AREA) shape.push_back(face);
}

// Sums the triangles of a fan from the first point. Parts of the fan outside a concave ring count
// negatively and cancel out, so the direction holds for the whole ring. The length is twice the
// area: 2 for a unit square.
vec3 RingNormal(const Ring& ring) {
    vec3 normal(0);
    for (size_t i = 1; i + 1 < ring.size(); ++i)
        normal += glm::cross(ring[i] - ring[0], ring[i + 1] - ring[0]);
    return normal;
}

// An ear is a corner that does not bend inwards and whose triangle contains no other point of the
// ring. Points are compared by position, so a second point in the same place as a corner does not
// block the ear.
bool IsEar(const Ring& ring, size_t tip, vec3 normal) {
    const size_t count = ring.size();
    const vec3 a = ring[(tip + count - 1) % count], b = ring[tip], c = ring[(tip + 1) % count];
    const auto leftOf = [&](vec3 from, vec3 to, vec3 point) {
        return glm::dot(glm::cross(to - from, point - from), normal) >= 0;
    };
    return leftOf(a, b, c) && std::ranges::none_of(ring, [&](vec3 point) {
               return point != a && point != b && point != c && leftOf(a, b, point) && leftOf(b, c, point) &&
                      leftOf(c, a, point);
           });
}

/// Fills a ring, concave or not, by clipping ears.
void AddCap(Shape& shape, Ring ring) {
    const vec3 normal = RingNormal(ring);
    if (glm::length(normal) <= NO_AREA) return;
    while (ring.size() >= 3) {
        const size_t count = ring.size();
        // When corners 1 and 3 are both ears, the diagonal from 0 to 2 lies inside, so one quad
        // that is split along it fills the rest.
        if (count == 4 && IsEar(ring, 1, normal) && IsEar(ring, 3, normal))
            return AddFace(shape, {ring[0], ring[1], ring[2], ring[3]});
        // If no corner is an ear, the search stops at the last one and clips it anyway. Each pass
        // removes a point, so the loop ends for any ring.
        size_t tip = 0;
        while (tip + 1 < count && !IsEar(ring, tip, normal)) ++tip;
        AddFace(shape, {ring[(tip + count - 1) % count], ring[tip], ring[(tip + 1) % count]});
        ring.erase(ring.begin() + static_cast<ptrdiff_t>(tip));
    }
}

// The rings need equal numbers of points, since point i of one is joined to point i of the next.
// An open ring leaves out the quad from its last point back to its first.
Shape Loft(const std::vector<Ring>& rings, bool closed = true, bool capped = true) {
    Shape shape;
    for (size_t level = 0; level + 1 < rings.size(); ++level) {
        const Ring &low = rings[level], &high = rings[level + 1];
        for (size_t i = 0; i + (closed ? 0 : 1) < low.size(); ++i) {
            const size_t next = (i + 1) % low.size();
            AddFace(shape, {low[i], low[next], high[next], high[i]});
        }
    }
    if (capped && !rings.empty()) {
        // The first ring points at the second, so it is reversed to make its cap face outwards.
        AddCap(shape, Ring(rings.front().rbegin(), rings.front().rend()));
        AddCap(shape, rings.back());
    }
    return shape;
}

// A negative cut gives the four plain corners. Otherwise there are eight points, and with a cut of
// 0 they coincide in pairs, which lets Loft join the ring to one with cut corners.
Ring Rectangle(vec2 half, float y, float cut) {
    const float x = half.x, z = half.y;
    if (cut < 0) return {{x, y, z}, {x, y, -z}, {-x, y, -z}, {-x, y, z}};
    return {{x - cut, y, z},  {x, y, z - cut},  {x, y, cut - z},  {x - cut, y, -z},
            {cut - x, y, -z}, {-x, y, cut - z}, {-x, y, z - cut}, {cut - x, y, z}};
}

/// Gives a (z, y) section its length along x.
Shape AlongX(std::initializer_list<vec2> section, float length) {
    // The section has to run from -z over the top to +z, so that the ring at -x points towards the
    // one at +x.
    std::vector<Ring> ends(2);
    for (vec2 point : section) {
        ends[0].emplace_back(-length / 2, point.y, point.x);
        ends[1].emplace_back(length / 2, point.y, point.x);
    }
    return Loft(ends);
}

/// In [-1, 1]: long swings with small nicks on them.
float Wander(float distance, int period, uint32_t seed) {
    // The weights give at most 0.7 and 0.3, which add up to 1. The nicks run four times as fast
    // with four times the period, so both layers repeat after the same distance.
    return (SmoothNoise(distance, 0, period, seed) - 0.5f) * 1.4f +
           (SmoothNoise(distance * 4, 0, period * 4, seed + 1) - 0.5f) * 0.6f;
}

// Rounds up, so that a step is not longer than asked for: a length of 1 in steps of 0.3 gives 4. A
// length of 0 still gives 1.
int Steps(float length, float step) {
    return std::max(1, static_cast<int>(std::ceil(length / step)));
}

float Fraction(size_t part, size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// An open line keeps its ends.
Ring CutCorners(const Ring& line, bool closed) {
    Ring cut;
    if (!closed) cut.push_back(line.front());
    for (size_t i = 0; i + (closed ? 0 : 1) < line.size(); ++i) {
        const vec3 from = line[i], to = line[(i + 1) % line.size()];
        // Replaces a corner with two points, a quarter of the way along the sides next to it. Four
        // points become eight, and sixteen after a second pass.
        cut.insert(cut.end(), {glm::mix(from, to, 0.25f), glm::mix(from, to, 0.75f)});
    }
    if (!closed) cut.push_back(line.back());
    return cut;
}

/// Evenly spaced points on a rounded line along the given (x, z) ones.
Ring Curve(std::span<const vec2> points, bool closed) {
    constexpr float CURVE_STEP = 1.1f;
    Ring line;
    for (vec2 point : points) line.emplace_back(point.x, 0, point.y);
    line = CutCorners(CutCorners(line, closed), closed);
    if (closed) line.push_back(line.front());

    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
    // Rounding the count up shortens the spacing to fit: a length of 10 gives 10 steps of 1. A
    // closed curve gets one point for each step, without repeating the first, and an open one gets
    // its exact end as well.
    const auto steps = static_cast<size_t>(std::max(Steps(length, CURVE_STEP), 3));
    Ring curve;
    float passed = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        const float side = glm::distance(line[i - 1], line[i]);
        // How far the next point lies from the start of the current side.
        const auto next = [&] { return length * Fraction(curve.size(), steps) - passed; };
        while (curve.size() < steps && next() < side)
            curve.push_back(glm::mix(line[i - 1], line[i], next() / side));
        passed += side;
    }
    if (!closed) curve.push_back(line.back());
    return curve;
}

/// The line moved to its left, seen from above, by `distance` and by up to `ragged` more or less.
Ring Beside(const Ring& line, bool closed, float distance, float ragged, uint32_t seed) {
    constexpr int NO_REPEAT = 1 << 20;
    const size_t last = line.size() - 1;
    Ring moved;
    for (size_t i = 0; i <= last; ++i) {
        const vec3 before = line[i > 0 ? i - 1 : closed ? last : 0];
        const vec3 after = line[i < last ? i + 1 : closed ? 0 : last];
        // A line that runs along +x moves towards +z. On a closed line whose normal points up, a
        // positive distance therefore leads outwards. The direction comes from both neighbours, or
        // from the one that exists at an open end.
        const vec3 left = glm::normalize(glm::cross(after - before, vec3(0, 1, 0)));
        moved.push_back(line[i] + left * (distance + ragged * Wander(Fraction(i * 4, 7), NO_REPEAT, seed)));
    }
    return moved;
}

}  // namespace

// Crosses the diagonals of a quad; for a triangle the same formula comes down to two of its sides.
// The result is not normalized, and AddFace uses its length as a measure of area.
glm::vec3 Face::Normal() const {
    return glm::cross(corners[2] - corners[0], corners[count == 4 ? 3 : 0] - corners[1]);
}

// The profile must run upwards for the faces to point outwards. Angles are measured from +z, and
// the shape is centred on -z: four closed sides start at 135 degrees, so the first side runs to
// 225. An open arc has its gap at +z and needs one more point than it has sides. A radius reaches
// to the corners, so four sides with radius 1 make a box 1.41 wide.
Shape Shapes::Turn(std::span<const vec2> profile, int sides, float arcDegrees, bool capped) {
    const bool closed = arcDegrees >= 360;
    const float arc = closed ? FULL_TURN : glm::radians(arcDegrees);
    // A closed shape shows a flat side to the camera, so that four sides make an upright box.
    const float start = FULL_TURN / 2 - (closed ? arc / static_cast<float>(sides) : arc) / 2;
    std::vector<Ring> rings;
    for (vec2 point : profile) {
        Ring& ring = rings.emplace_back();
        for (int i = 0; i < sides + (closed ? 0 : 1); ++i) {
            const float angle = start + arc * Fraction(i, sides);
            ring.emplace_back(std::sin(angle) * point.x, point.y, std::cos(angle) * point.x);
        }
    }
    return Loft(rings, closed, capped);
}

Shape Shapes::Ball(vec3 radii, int sides) {
    // Six sides give four bands from pole to pole.
    const int bands = std::max(2, (sides + 2) / 2);
    std::vector<vec2> profile;
    for (int i = 0; i <= bands; ++i) {
        const float angle = FULL_TURN / 2 * Fraction(i, bands);
        // The sine of a rounded pi is not exactly 0, so the upper pole is set by hand.
        profile.emplace_back(i == bands ? 0 : std::sin(angle), -std::cos(angle));
    }
    Shape shape = Turn(profile, sides, 360, false);
    // The radii are applied after the faces are built, so AddFace judges a ball of radius 1 and
    // does not drop the faces of a tiny one.
    for (Face& face : shape)
        for (vec3& corner : face.corners) corner *= radii;
    return shape;
}

Shape Shapes::Box(vec3 size, float bevel) {
    const vec2 half(size.x / 2, size.z / 2);
    if (bevel <= 0) return Loft({Rectangle(half, 0, -1), Rectangle(half, size.y, -1)});
    // A larger bevel would make opposite edges cross: a unit box takes at most 0.5.
    bevel = std::min({bevel, half.x, half.y, size.y / 2});
    return Loft({Rectangle(half - bevel, 0, 0), Rectangle(half, bevel, bevel),
                 Rectangle(half, size.y - bevel, bevel), Rectangle(half - bevel, size.y, 0)});
}

// The ridge is placed across z: 0 puts it in the middle, and 1 above the +z edge, which makes that
// side upright.
Shape Shapes::Prism(vec3 size, float ridge) {
    const float half = size.z / 2;
    return AlongX({{-half, 0}, {ridge * half, size.y}, {half, 0}}, size.x);
}

// The section is a bent band that is open underneath, with its lower edge at the eaves on y = 0.
// The thickness is measured upright, so the ridge reaches size.y + thickness. The section is
// concave, which AddCap can fill.
Shape Shapes::Roof(vec3 size, float thickness) {
    const float half = size.z / 2;
    return AlongX(
        {{-half, 0}, {-half, thickness}, {0, size.y + thickness}, {half, thickness}, {half, 0}, {0, size.y}},
        size.x);
}

// Needs at least two points on the path and one radius.
Shape Shapes::Limb(std::span<const vec3> path, std::span<const float> radii, int sides) {
    std::vector<Ring> rings;
    vec3 across(0);
    const size_t last = path.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        const vec3 span = path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0];
        const vec3 along = glm::length(span) > 0 ? glm::normalize(span) : vec3(0, 1, 0);
        // Each ring's axis is carried over from the one before, so that the tube does not twist.
        across -= along * glm::dot(across, along);
        // True at the first ring, and again where the path turns straight into the old axis. A new
        // axis is then made from z, or from x when the path itself runs close to z.
        if (glm::length(across) < 1e-3f)
            across = glm::cross(along, std::abs(along.z) < 0.9f ? vec3(0, 0, 1) : vec3(1, 0, 0));
        across = glm::normalize(across);

        // Spreads the radii evenly over the path's points, whatever their numbers. With three
        // radii and five points, the second point has place 0.5, halfway between the first two
        // radii.
        const float place = Fraction(i * (radii.size() - 1), last);
        const auto below = static_cast<size_t>(place);
        const float radius =
            std::lerp(radii[below], radii[std::min(below + 1, radii.size() - 1)], glm::fract(place));
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const float angle = FULL_TURN * Fraction(2 * side + 1, 2 * sides);
            ring.push_back(path[i] +
                           (across * std::cos(angle) + glm::cross(along, across) * std::sin(angle)) * radius);
        }
    }
    return Loft(rings);
}

Shape Shapes::Extrude(std::vector<vec2> outline, float depth, float bevel) {
    const auto ringAt = [&](float z, float inset) {
        Ring ring;
        const size_t count = outline.size();
        for (size_t i = 0; i < count; ++i) {
            const auto inward = [](vec2 edge) {
                return vec2(-edge.y, edge.x) / std::max(glm::length(edge), 1e-6f);
            };
            const vec2 before = inward(outline[i] - outline[(i + count - 1) % count]);
            const vec2 after = inward(outline[(i + 1) % count] - outline[i]);
            // Moves a corner so that both its edges shift by the inset: at a right angle it goes
            // one inset along each axis. The lower limit of 0.2 keeps sharp corners from shooting
            // far out.
            const vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), 0.2f);
            ring.emplace_back(outline[i] + mitre * inset, z);
        }
        return ring;
    };
    // The inward direction is right for an outline that runs counter-clockwise, and Loft needs the
    // same order. The rings below see the reversed outline, because ringAt refers to it.
    if (RingNormal(ringAt(0, 0)).z < 0) std::ranges::reverse(outline);
    if (bevel <= 0) return Loft({ringAt(-depth / 2, 0), ringAt(depth / 2, 0)});
    // The full outline is at z = 0, so the bevel slopes over half the depth on both sides.
    return Loft({ringAt(-depth / 2, bevel), ringAt(0, 0), ringAt(depth / 2, bevel)});
}

Shape Shapes::Patch(vec2 size, float ragged, uint32_t seed) {
    // The circumference of a circle with the average radius: a patch of 2 by 2 gets 6.28, and so
    // 21 steps.
    const float girth = (size.x + size.y) * FULL_TURN / 4;
    const int steps = std::clamp(Steps(girth, EDGE_STEP), 10, 96);
    const int swings = std::max(3, steps / 6);
    const auto edge = [&](int i) {
        // The remainder makes the last point the same as the first, and the noise has a whole
        // number of swings to the turn, so the edge closes without a jump.
        const float part = Fraction(i % steps, steps);
        const vec2 radius = size / 2.0f + ragged * Wander(part * static_cast<float>(swings), swings, seed);
        return vec3(std::sin(part * FULL_TURN) * radius.x, 0, std::cos(part * FULL_TURN) * radius.y);
    };
    Shape shape;
    for (int i = 0; i < steps; ++i) AddFace(shape, {vec3(0), edge(i), edge(i + 1)});
    return shape;
}

Shape Shapes::Strip(vec2 size, float ragged, uint32_t seed) {
    constexpr float SWING_LENGTH = 1.7f;
    constexpr int NO_REPEAT = 1 << 20;
    const int steps = ragged > 0 ? Steps(size.x, EDGE_STEP) : 1;
    const auto edge = [&](int i, float side) {
        const float x = size.x * Fraction(i, steps);
        // Is 0 at both ends and grows to 1 within one unit, so the ends keep their exact width
        // however ragged the sides are.
        const float freedom = std::min({x, size.x - x, 1.0f});
        const float wander = Wander(x / SWING_LENGTH, NO_REPEAT, seed + (side > 0 ? 7 : 0));
        return vec3(x - size.x / 2, 0, side * size.y / 2 + ragged * freedom * wander);
    };
    Shape shape;
    for (int i = 0; i < steps; ++i)
        AddFace(shape, {edge(i, -1), edge(i, 1), edge(i + 1, 1), edge(i + 1, -1)});
    return shape;
}

Shape Shapes::Land(std::span<const vec2> points, float ragged, float depth, float flare, uint32_t seed) {
    Ring line = Curve(points, true);
    // The ring has to point up, both for the cap and for the flare to lead outwards.
    if (RingNormal(line).y < 0) std::ranges::reverse(line);
    const Ring top = Beside(line, true, 0, ragged, seed);
    Shape shape;
    if (depth > 0) {
        // Made from the same line as the top, so that both rings have equally many points. The
        // other seed gives the foot its own raggedness.
        Ring foot = Beside(line, true, flare, ragged, seed + 7);
        for (vec3& corner : foot) corner.y = -depth;
        shape = Loft({foot, top}, true, false);
    }
    AddCap(shape, top);
    return shape;
}

Shape Shapes::Track(std::span<const vec2> points, float width, float ragged, uint32_t seed) {
    // A track is a loop when its last point repeats the first. The repeat is dropped, as Curve
    // closes the line itself.
    const bool closed = points.front() == points.back();
    const Ring line = Curve(points.first(points.size() - (closed ? 1 : 0)), closed);
    return Loft(
        {Beside(line, closed, width / 2, ragged, seed), Beside(line, closed, -width / 2, ragged, seed + 7)},
        closed, false);
}

Shape Shapes::Sheet(vec2 size, float cell) {
    // The cells shrink to fit the size: 2.5 by 1 with a cell of 1 gives three columns, each 0.83
    // wide.
    const int columns = Steps(size.x, cell), rows = Steps(size.y, cell);
    const auto at = [&](int column, int row) {
        return vec3((Fraction(column, columns) - 0.5f) * size.x, 0, (Fraction(row, rows) - 0.5f) * size.y);
    };
    Shape shape;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            AddFace(shape,
                    {at(column, row), at(column, row + 1), at(column + 1, row + 1), at(column + 1, row)});
    return shape;
}

void Shapes::Roughen(Shape& shape, float amount, uint32_t seed) {
    const auto moved = [&](vec3 corner) {
        // The noise depends on the corner's rounded position and not on the face, so faces that
        // share a corner move it alike and no gap opens between them.
        const glm::ivec3 key(glm::round(corner * 997.0f));
        NoiseSequence noise(MixBits(MixBits(MixBits(seed + key.x) + key.y) + key.z));
        return corner + vec3{noise.Signed(), noise.Signed(), noise.Signed()} * amount;
    };
    Shape rough;
    for (const Face& face : shape)
        for (int i = 1; i + 1 < face.count; ++i)
            AddFace(rough, {moved(face.corners[0]), moved(face.corners[i]), moved(face.corners[i + 1])});
    shape = std::move(rough);
}

void Shapes::Taper(Shape& shape, vec2 topScale, vec2 topShift) {
    const vec2 range = HeightRange(shape);
    // A flat shape has no height to divide by, and an empty one has its limits the wrong way
    // round.
    if (range.y <= range.x) return;
    const auto moved = [&](vec3 corner) {
        // Runs from 0 at the bottom to 1 at the top. With a top scale of 0.5, a corner at half the
        // height is scaled by 0.75.
        const float height = (corner.y - range.x) / (range.y - range.x);
        const vec2 flat = vec2(corner.x, corner.z) * glm::mix(vec2(1), topScale, height) + topShift * height;
        return vec3(flat.x, corner.y, flat.y);
    };
    Shape tapered;
    for (const Face& face : shape) {
        const auto& at = face.corners;
        // For a triangle the last corner is passed twice, and AddFace drops the repeat.
        AddFace(tapered, {moved(at[0]), moved(at[1]), moved(at[2]), moved(at[face.count - 1])});
    }
    shape = std::move(tapered);
}

void Shapes::AddBackFaces(Shape& shape) {
    // The count is taken first, so that the new faces are not turned over in their turn.
    for (size_t i = 0, count = shape.size(); i < count; ++i) {
        Face back = shape[i];
        std::reverse(back.corners.begin(), back.corners.begin() + back.count);
        shape.push_back(back);
    }
}

// Returns the lowest and the highest y. An empty shape gives a lowest above the highest, which
// Taper checks for.
glm::vec2 Shapes::HeightRange(const Shape& shape) {
    vec2 range(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
    for (const Face& face : shape)
        for (int i = 0; i < face.count; ++i)
            range = {std::min(range.x, face.corners[i].y), std::max(range.y, face.corners[i].y)};
    return range;
}
