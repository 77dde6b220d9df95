/*
 * Keeps the registered checks by name and runs them in that order.
 */
#include "engine/resources/content_check.h"

#include <map>

#include "engine/base/guard.h"

namespace {

// A function static, so that a check registered during static initialization finds the map already
// built.
std::multimap<std::string, void (*)()>& Checks() {
    static std::multimap<std::string, void (*)()> checks;
    return checks;
}

}  // namespace

ContentCheck::ContentCheck(const char* name, void (*check)()) {
    Checks().emplace(name, check);
}

void ContentCheck::RunAll() {
    for (const auto& [name, check] : Checks()) Guarded("the check of", name, check);
}
