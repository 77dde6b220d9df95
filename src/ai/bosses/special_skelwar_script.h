#pragma once

#include "ai/bosses/apparition.h"

/// A skeleton that only appears and vanishes.
class Special_SkelwarScript : public Apparition {
public:
    static void Describe(TypeInfo<Special_SkelwarScript>& type);
};
