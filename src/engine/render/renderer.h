#pragma once

#include <span>

#include "engine/render/material.h"
#include "engine/scene/component.h"

class RenderQueue;

/// Base of whatever a camera draws. Disabling it hides it.
///
/// If its object has a handler "OnBecameVisible" or "OnBecameInvisible", that is sent at the end of the frame
/// in which its bounds come into some camera's view, or leave all views. This needs no window.
class Renderer : public Component {
public:
    bool CastShadows = true;
    /// Among see-through things a higher one is drawn later; equal ones go from far to near.
    int SortingOrder = 0;

    static void Describe(TypeInfo<Renderer>& type);
    /// The running renderers, in no particular order, except scenery that has been merged.
    static std::span<Renderer* const> Unmerged();

    /// This renderer's own: changing it affects no other.
    ::Material& GetMaterial();
    const ::Material& GetMaterial() const;
    void SetMaterial(const ::Material& material) { Material = material; }

    virtual Bounds WorldBounds() const = 0;
    /// Whether it is running and within some camera's view now.
    bool IsVisible() const;
    /// Adds what it looks like to a frame.
    virtual void Submit(RenderQueue& queue) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual const ::Material* UsualMaterial() const;
    void SetListed(bool listed);

private:
    mutable ::Material Material;
    int listIndex = -1;
};
