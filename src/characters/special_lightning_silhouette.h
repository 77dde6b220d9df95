#pragma once

#include "camera_fx/base_fx_script.h"

/// What a mage's lightning dodge leaves behind. It shocks the first enemy who touches it.
class SpecialLightningSilhouette : public BaseFXScript {
public:
    /// The seconds that it has left.
    float lifetime = 3;

    static void Describe(TypeInfo<SpecialLightningSilhouette>& type);

    void SetOwner(Ref<CharController> cc) override { owner = cc; }
    void OnStep() override;
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    Ref<CharController> owner;
};
