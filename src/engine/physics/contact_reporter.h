#pragma once

#include <tuple>
#include <vector>

#include "engine/physics/collider.h"

/// Turns each step's list of touching colliders into enter, stay and exit calls.
/// A collider that is disabled or destroyed drops out without an exit.
class ContactReporter {
public:
    struct Side {
        int serial;
        Ref<Collider> collider;
    };

    struct Contact {
        Side a;
        Side b;
        bool trigger;
        Vec3 point;
        /// From b towards a.
        Vec3 normal;

        auto Key() const { return std::tuple(a.serial, b.serial, trigger); }
    };

    void Add(Contact contact);
    /// Reports, and begins the next step's list.
    void Report();
    void Drop(int serial);

private:
    std::vector<Contact> previous;
    std::vector<Contact> current;
    std::vector<int> dropped;
};
