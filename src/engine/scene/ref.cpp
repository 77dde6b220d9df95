/*
 * Gives each entity a slot with its current generation, and raises that generation when the entity
 * dies, so that ids kept by a Ref stop matching. Freed slots are reused, the latest first.
 */
#include "engine/scene/ref.h"

#include <stdexcept>
#include <vector>

#include "engine/scene/component_type.h"

namespace {

struct Slots {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> unused;
};

// Never destroyed, so that references in static storage can be read until the very end.
Slots& AllSlots() {
    static Slots& slots = *new Slots();
    return slots;
}

}  // namespace

Entity::Entity() {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<uint32_t>(slots.generations.size()));
        // Starts at 1 because generation 0 marks the id of nothing.
        slots.generations.push_back(1);
        // Growing may move the array that Alive() reads.
        EntityId::generations = slots.generations.data();
    }
    id = {slots.unused.back(), slots.generations[slots.unused.back()]};
    slots.unused.pop_back();
}

Entity::~Entity() {
    ++AllSlots().generations[id.slot];
    AllSlots().unused.push_back(id.slot);
}

void ThrowAbsent(const std::type_info& pointerType) {
    std::string type = ReadableName(pointerType);
    // Drops the star of the pointer type.
    type.pop_back();
    throw std::runtime_error("used an absent " + type);
}
