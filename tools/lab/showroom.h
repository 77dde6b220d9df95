#pragma once

#include <string>

/// A lawn on which models and templates are lined up to be looked at.
struct Showroom {
    std::string mood = "moods/dusk";
    float yaw = 0;

    /// `subjects` are models, templates or folders of models, with commas between them.
    void Open(const std::string& subjects) const;
};
