#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/named_enum.h"
#include "engine/base/random.h"
#include "engine/scene/game_object.h"

class MiscUtis {
public:
    /// The object itself or a descendant, depth first, inactive ones included.
    static Ref<GameObject> FindInChildren(std::string_view name, Ref<GameObject> object);

    /// Encloses the object's position and the renderers on it and on its active descendants.
    static Bounds GetBounds(Ref<GameObject> object);

    /// Down to the pixel grid.
    static float RoundStep(float value);
    /// Up to the pixel grid.
    static float RoundStep2(float value);

    /// The member with exactly this name.
    template <NamedEnum E>
    static E ToEnum(std::string_view text, E fallback) {
        return EnumFromName<E>(text).value_or(fallback);
    }

    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count - 1; ++i) Swap(list[i], list[Random::Range(i, count)]);
        return list;
    }

    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }
};
