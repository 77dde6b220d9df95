#pragma once

#include "engine/scene/component.h"

/// An optional add-on beside a ProjectileScript.
class ProjectileExtender : public Component {
public:
    /// At the end of each of the projectile's steps.
    virtual void OnAfterUpdateEvent() {}
    virtual void OnAfterDetachEvent() {}
};
