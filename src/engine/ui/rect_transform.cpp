/*
 * Keeps rectangles hung from their parents' anchors. The object's position holds the anchor point
 * plus the anchored position, and `settledAt` remembers which anchor point went into it. When a
 * parent's rectangle changes, `Settle` swaps the old anchor point for the new one and goes on down
 * the tree.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

namespace {

struct NamedAnchors {
    std::string_view name;
    Anchors anchors;
};

constexpr Anchors At(float x, float y) {
    return {{x, y}, {x, y}};
}

constexpr NamedAnchors NAMED_ANCHORS[] = {
    {"TopLeft", At(0, 1)},          {"Top", At(0.5f, 1)},
    {"TopRight", At(1, 1)},         {"Left", At(0, 0.5f)},
    {"Center", At(0.5f, 0.5f)},     {"Right", At(1, 0.5f)},
    {"BottomLeft", At(0, 0)},       {"Bottom", At(0.5f, 0)},
    {"BottomRight", At(1, 0)},      {"Fill", {{0, 0}, {1, 1}}},
    {"FillTop", {{0, 1}, {1, 1}}},  {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}}, {"FillRight", {{1, 0}, {1, 1}}},
};

// The descent stops at a child without a RectTransform. Unless that child is a canvas, its
// rectangle is empty whatever its parent's size.
void SettleChildren(const GameObject& object) {
    for (GameObject* child : object.ChildView()) {
        if (const Ref<RectTransform> rect = child->GetComponent<RectTransform>()) rect->Settle();
    }
}

}  // namespace

void Read(const ContentNode& node, Anchors& anchors) {
    if (node.IsList()) {
        const Vec4 corners = ReadAs<Vec4>(node);
        anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
        return;
    }
    for (const NamedAnchors& named : NAMED_ANCHORS) {
        if (named.name != node.Text()) continue;
        anchors = named.anchors;
        return;
    }
    node.Fail("expected an anchor such as TopLeft, Center, Fill or FillTop, or four numbers");
}

void RectTransform::Describe(TypeInfo<RectTransform>& type) {
    // `settledAt` belongs with the saved position, as `AnchoredPosition` subtracts one from the
    // other.
    type.Fields(MEMBER(anchor), MEMBER(pivot), MEMBER(size), MEMBER(settledAt));
}
REGISTER_COMPONENT(RectTransform);

Ref<RectTransform> RectTransform::Of(GameObject& object) {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    return rect ? rect : object.AddComponent<RectTransform>();
}

// Uses the remembered anchor point, not the current one, so the result holds while the parent has
// changed but this has not settled.
Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(Object().LocalPosition()) - settledAt;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    settledAt = AnchorPoint();
    Object().SetLocalPosition({settledAt + position, Object().LocalPosition().z});
}

// A stretched size depends on the parent's, which may in turn ask its own parent. With `Fill` in a
// parent 200 wide, a `size` of -20 gives 180.
Vec2 RectTransform::Size() const {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) return canvas->Size();
    if (anchor.min == anchor.max) return size;
    return size + (anchor.max - anchor.min) * ParentRect().Size();
}

// The reverse of `Size`. Only the children need settling, because this rectangle's anchor point
// does not depend on its own size.
void RectTransform::SetSize(Vec2 wanted) {
    const Vec2 changed = wanted - (anchor.max - anchor.min) * ParentRect().Size();
    if (changed == size) return;
    size = changed;
    SettleChildren(Object());
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchor = {min, max};
    Settle();
}

// Moving the pivot shifts the local rectangle around the origin, and with it the children's anchor
// points.
void RectTransform::SetPivot(Vec2 value) {
    pivot = value;
    Settle();
}

Rect RectTransform::LocalRect() const {
    return LocalRectOf(Object());
}

Rect RectTransform::CanvasBounds() const {
    const Placement placement = Placement::Of(Object());
    const Rect local = LocalRect();
    // Starts from a real corner, so that the bounds take in nothing outside the rectangle.
    Rect bounds{placement.Apply(local.min), placement.Apply(local.min)};
    for (const Vec2& corner : placement.Corners(local)) {
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    }
    return bounds;
}

Vec2 RectTransform::CanvasPosition() const {
    return Placement::Of(Object()).origin;
}

Vec2 RectTransform::FromCanvas(Vec2 point) const {
    return Placement::Of(Object()).Undo(point);
}

// If a parent with a centred pivot grows from 200 to 300 wide, a `Right` anchor point moves from
// 100 to 150. A child at 90 has the anchored position -10 and goes to 140. Children are settled
// even if this one stays put, as its size may have changed.
void RectTransform::Settle() {
    if (settledAt != AnchorPoint()) SetAnchoredPosition(AnchoredPosition());
    SettleChildren(Object());
}

Rect RectTransform::ParentRect() const {
    const Ref<GameObject> parent = Object().Parent();
    return parent ? LocalRectOf(*parent) : Rect();
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot picks a point within the anchors' span; where both anchors coincide it makes no
    // difference.
    return parent.min + parent.Size() * (anchor.min + (anchor.max - anchor.min) * Pivot());
}
