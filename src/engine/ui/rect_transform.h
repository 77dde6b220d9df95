#pragma once

#include <optional>

#include "engine/scene/component.h"

/// Where a rectangle hangs in its parent's: two corners, as fractions of the parent's size. Content names a
/// side ("TopLeft", "Center") or a stretch ("Fill", "FillTop"), or writes [minX, minY, maxX, maxY].
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};
void Read(const ContentNode& node, Anchors& anchors);

/// A rectangle of the interface, y up. The object's position is its pivot, and may be written directly.
/// In content `at` is the anchored position: the pivot's offset from the anchors.
class RectTransform : public Component {
public:
    static void Describe(TypeInfo<RectTransform>& type);
    void OnCreate() override { Settle(); }

    /// The object's rectangle, added if it has none.
    static Ref<RectTransform> Of(GameObject& object);

    /// Set it again after giving the object another parent.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }
    /// The pivot's offset from the parent's pivot. Unlike the object's own, right even before OnCreate.
    Vec2 LocalPosition() const { return AnchorPoint() + AnchoredPosition(); }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }

    Vec2 Size() const;
    void SetSize(Vec2 wanted);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    // Changing these keeps the anchored position. The pivot follows the anchors until it is set.
    Vec2 AnchorMin() const { return anchor.min; }
    Vec2 AnchorMax() const { return anchor.max; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot.value_or((anchor.min + anchor.max) * 0.5f); }
    void SetPivot(Vec2 value);

    /// Around the pivot, before scale and rotation.
    Rect LocalRect() const;
    /// The smallest upright rectangle around this one, in the pixels of its canvas from the bottom left.
    Rect CanvasBounds() const;
    Vec2 CanvasPosition() const;
    /// A point of the canvas in the space of LocalRect.
    Vec2 FromCanvas(Vec2 point) const;

    /// Moves the object and its descendants to where their anchors are now.
    void Settle();

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;

    Anchors anchor;
    std::optional<Vec2> pivot;
    /// Added to the span of the anchors, so a stretched rectangle is inset by a negative size.
    Vec2 size;
    /// The anchor point that the object's local position includes.
    Vec2 settledAt;
};
