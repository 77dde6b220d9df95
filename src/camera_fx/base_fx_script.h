#pragma once

#include "camera_fx/fx_params.h"
#include "engine/scene/component.h"

class CharController;

/// A script on the root of a spawned effect. It gets the request and its owner between OnCreate and OnStart.
class BaseFXScript : public Component {
public:
    FXParams fxParams;

    /// Whether a loose effect lines up with the level root instead of keeping the spawner's rotation.
    virtual bool ShouldResetRotation() const { return false; }
    virtual void SetOwner(Ref<CharController> /*cc*/) {}
};
