/*
 * Returns the first offered value of exactly the requested type, or null.
 */
#include "engine/scene/message.h"

const void* MessageArgument::Find(const std::type_info& type) const {
    for (size_t i = 0; i < count; ++i) {
        if (*values[i].type == type) return values[i].value;
    }
    return nullptr;
}
