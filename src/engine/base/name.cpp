/*
 * Stores each runtime text once in a map whose nodes never move, so `text` stays valid.
 */
#include "engine/base/name.h"

Name::Name(std::string_view wanted) : hash(HashOf(wanted)) {
    static std::unordered_map<uint64_t, std::string> interned;
    text = interned.try_emplace(hash, wanted).first->second.c_str();
}
