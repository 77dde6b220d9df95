/*
 * Looks up an object's member by name and adds objects to a graph.
 */
#include "core/save/nrbf.h"

namespace nrbf {

const Value* Object::Find(std::string_view member) const {
    // Names and values run parallel, so the index of one serves the other.
    for (size_t i = 0; i < layout->members.size(); ++i) {
        if (layout->members[i].name == member) return &values[i];
    }
    return nullptr;
}

Object& Graph::Add(Object::Shape shape, std::shared_ptr<const Layout> layout) {
    // A deque does not move its elements when it grows at the end, so pointers to earlier objects
    // stay valid.
    Object& object = objects.emplace_back();
    object.shape = shape;
    object.layout = std::move(layout);
    return object;
}

}  // namespace nrbf
