/*
 * Works out where the copies of one part stand and which seed each of them gets. The part's own
 * turn and scale form a matrix that is applied first, and its position or scattered place comes
 * after it. Scatter makes the first list of copies, each repeat then multiplies that list, and
 * mirror doubles it for each axis. Changing this order changes both the places and the seeds.
 */
#include "engine/render/model/part_copies.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/noise.h"
#include "engine/resources/read.h"

namespace {

constexpr int MAX_COUNT = 5000;

Mat4 Pose(const Vec3& at, const Quat& turn, const Vec3& scale = Vec3(1)) {
    return glm::scale(glm::translate(Mat4(), at) * glm::mat4_cast(turn), scale);
}

/// Euler angles, or one number for a yaw.
Vec3 ReadAngles(const ContentNode& node, float usualYaw) {
    return node.IsList() ? ReadAs<Vec3>(node) : Vec3(0, ReadOr(node, usualYaw), 0);
}

// Zero is allowed and leaves the part without copies.
int ReadCount(const ContentNode& node) {
    const int count = ReadAs<int>(node.Require("count"));
    if (count < 0 || count > MAX_COUNT) node.Fail("expected a count from 0 to 5000");
    return count;
}

std::vector<PartCopy> Scattered(const ContentNode& scatter, const Vec3& at, const Mat4& shape,
                                uint32_t seed) {
    scatter.AllowKeys({"count", "area", "turn", "scale"});
    const Vec3 area = ReadOr(scatter["area"], Vec3(0));
    const Vec3 turn = ReadAngles(scatter["turn"], 180);
    const Vec2 scale = ReadOr(scatter["scale"], Vec2(1));
    NoiseSequence noise(seed);
    const auto within = [&](Vec3 reach) {
        // Braces fix the order of the three draws as x, y, z; the arguments of a function call
        // could be evaluated in another order and change the layout for a given seed.
        return Vec3{noise.Signed(), noise.Signed(), noise.Signed()} * reach;
    };

    std::vector<PartCopy> copies(ReadCount(scatter));
    for (PartCopy& copy : copies) {
        const Vec3 place = at + within(area / 2.f);
        const Quat rotation = Euler(within(turn));
        copy.transform = Pose(place, rotation, Vec3(noise.Between(scale.x, scale.y))) * shape;
        // The seed is carried along, so each copy's seed follows from the one before.
        copy.seed = seed = MixBits(seed + 1);
    }
    return copies;
}

void Repeat(const ContentNode& repeat, std::vector<PartCopy>& copies) {
    repeat.AllowKeys({"count", "step", "turn", "scale"});
    const Vec3 step = ReadOr(repeat["step"], Vec3(0));
    const Vec3 turn = ReadAngles(repeat["turn"], 0);
    const Vec3 growth = ReadOr(repeat["scale"], Vec3(1));

    std::vector<PartCopy> repeated;
    Vec3 scale(1);
    for (int i = 0, count = ReadCount(repeat); i < count; ++i, scale *= growth) {
        const Mat4 shift = Pose(step * static_cast<float>(i), Euler(turn * static_cast<float>(i)));
        // The growth is applied inside the copy's own space, so it changes the size but not the
        // distance between steps. With a scale of 0.5 the copies measure 1, 0.5 and 0.25. Step 0
        // has no shift, so the original place is kept.
        for (const PartCopy& copy : copies)
            repeated.push_back({glm::scale(shift * copy.transform, scale), MixBits(copy.seed + i)});
    }
    copies = std::move(repeated);
}

void Mirror(const ContentNode& axes, std::vector<PartCopy>& copies) {
    for (char letter : axes.Text()) {
        if (letter < 'x' || letter > 'z') axes.Fail("expected the axes to mirror across: x, y, z");
        Vec3 flip(1);
        flip[letter - 'x'] = -1;
        // The count is taken before the loop, so that new copies are not mirrored again across the
        // same axis. The axes "xz" turn one copy into two and then four. A mirrored copy keeps its
        // seed, and crossing x twice puts it back on its first side.
        for (size_t i = 0, count = copies.size(); i < count; ++i) {
            const PartCopy copy = copies[i];
            copies.push_back(
                {glm::scale(Mat4(), flip) * copy.transform, copy.seed, copy.otherSide != (letter == 'x')});
        }
    }
}

}  // namespace

std::vector<PartCopy> ReadPartCopies(const ContentNode& part, uint32_t seed) {
    const Vec3 at = ReadOr(part["at"], Vec3(0));
    const Mat4 shape = Pose(Vec3(0), ReadOr(part["turn"], Quat()), ReadOr(part["scale"], Vec3(1)));
    std::vector<PartCopy> copies = part["scatter"] ? Scattered(part["scatter"], at, shape, seed)
                                                   : std::vector{PartCopy{Pose(at, Quat()) * shape, seed}};
    const ContentNode& repeat = part["repeat"];
    for (const ContentNode& each : repeat.IsMap() ? std::span(&repeat, 1) : repeat.Items())
        Repeat(each, copies);
    if (part["mirror"]) Mirror(part["mirror"], copies);
    return copies;
}
