#pragma once

#include <vector>

#include "engine/render/line_renderer.h"

/// A line that its object leaves behind; it starts at the object and ends at the oldest point.
class TrailRenderer : public LineRenderer {
public:
    /// Scaled seconds for which a point stays.
    float Time = 0.25f;
    bool Emitting = true;

    static void Describe(TypeInfo<TrailRenderer>& type);

    void Clear();
    void OnEnable() override;
    void OnLateFrame() override;

private:
    std::vector<float> births;
};
