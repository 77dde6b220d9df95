/*
 * Draws a lightning as straight segments whose points are shifted sideways at random on each step.
 * OnStart builds the segments from a character's bones, a chain of objects or two points; OnStep
 * refreshes the ends that can move, and Redraw turns them into world points. Segments are kept in
 * the level root's frame, and their number of points is settled when they are built.
 */
#include "camera_fx/fx_lightning_effect.h"

#include "core/level_settings.h"
#include "core/level_space.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"

namespace {

// Keeps short segments jagged and makes the divisor in Redraw at least 3.
constexpr int MIN_POINTS = 4;
/// Of a line that was given no ends.
constexpr float DEFAULT_LENGTH = 10;

}  // namespace

void FXLightningEffect::Describe(TypeInfo<FXLightningEffect>& type) {
    type.Fields(MEMBER(start), MEMBER(target), MEMBER(lifetime), MEMBER(variation), MEMBER(step),
                MEMBER(useAvatar), MEMBER(avatarTransform), MEMBER(usePoints), MEMBER(points), MEMBER(glow));
}
REGISTER_COMPONENT(FXLightningEffect);

// Over a distance of 10 a step of 1 gives 10 points; a distance of 2 gives 4, the minimum. A step
// of 0 or less also gives the minimum instead of a division by zero.
FXLightningSegmentDesc FXLightningEffect::Segment(const Vec3& from, const Vec3& to) const {
    return {from, to, std::max(MIN_POINTS, step > 0 ? CeilToInt(Distance(from, to) / step) : 0)};
}

FXLightningSegmentDesc FXLightningEffect::TwoPointSegment() const {
    // Equal ends count as not given. The line then ends at the object and starts DEFAULT_LENGTH
    // back along the object's right axis, turned into the level's frame.
    if (start != target) return Segment(start, target);
    const Vec3 end = LevelPositionOf(Object());
    return Segment(end - DEFAULT_LENGTH * LevelSettings::SPT()->InverseTransformDirection(Object().Right()),
                   end);
}

void FXLightningEffect::OnStart() {
    myLineRenderer = GetComponent<LineRenderer>();
    // Slot and step count are mixed so that bolts in different slots, or started at different
    // steps, flicker differently.
    flicker = RandomGenerator(Id().slot + Clock::StepCount());
    // useAvatar takes precedence over usePoints when both are set.
    if (useAvatar) {
        hips = avatarTransform->FindDescendant("mixamorig:Hips");
        head = avatarTransform->FindDescendant("mixamorig:Head");
        segments.push_back(Segment(LevelPositionOf(*hips), LevelPositionOf(*head)));
    } else if (usePoints) {
        for (size_t i = 1; i < points.size(); ++i)
            segments.push_back(Segment(LevelPositionOf(*points[i - 1]), LevelPositionOf(*points[i])));
    } else {
        segments.push_back(TwoPointSegment());
    }
}

void FXLightningEffect::UpdatePositions() {
    // Before OnStart there is no segment to replace, and OnStart will read the new ends itself. An
    // avatar's line takes its ends from the bones instead.
    if (!segments.empty() && !useAvatar) segments.front() = TwoPointSegment();
}

void FXLightningEffect::OnStep() {
    lifetime -= Clock::STEP;
    // Stop sets the lifetime far below zero, so the next step ends up here.
    if (lifetime < 0) World::Destroy(&Object());
    if (hips && head)
        segments.front() = {LevelPositionOf(*hips), LevelPositionOf(*head), segments.front().numSteps};
    // A chain follows its links, which may ride on something that moves.
    if (usePoints) {
        for (size_t i = 1; i < points.size() && i <= segments.size(); ++i) {
            segments[i - 1].start = LevelPositionOf(*points[i - 1]);
            segments[i - 1].target = LevelPositionOf(*points[i]);
        }
    }
    Redraw();
}

void FXLightningEffect::Redraw() {
    const GameObject& level = *LevelSettings::SPT();
    myLineRenderer->Points.clear();
    for (const FXLightningSegmentDesc& segment : segments) {
        const Vec3 from = level.TransformPoint(segment.start);
        const Vec3 to = level.TransformPoint(segment.target);
        // Across the line as the camera sees it; an offset in depth would not show.
        const Vec3 sideways = Normalized(glm::cross(to - from, Axis::Forward));
        const int last = segment.numSteps - 1;
        // With 10 points, last is 9: points 0 to 8 are shifted, the first included, and the exact
        // end is added after the loop.
        for (int i = 0; i < last; ++i) {
            myLineRenderer->Points.push_back(Lerp(from, to, float(i) / last) +
                                             sideways * flicker.Range(-variation, variation));
        }
        myLineRenderer->Points.push_back(to);
    }
    if (glow && !segments.empty()) {
        const FXLightningSegmentDesc& first = segments.front();
        glow->Object().SetPosition(level.TransformPoint(Lerp(first.start, first.target, 0.5f)));
    }
}
