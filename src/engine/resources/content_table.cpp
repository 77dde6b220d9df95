/*
 * Keeps the loaders in a function-local static, ready for tables registered during static
 * initialisation; tables sharing a name all stay.
 */
#include "engine/resources/content_table.h"

#include <map>
#include <string>

namespace {

std::multimap<std::string, void (*)()>& Tables() {
    static std::multimap<std::string, void (*)()> tables;
    return tables;
}

}  // namespace

ContentTable::ContentTable(const char* name, void (*load)()) {
    Tables().emplace(name, load);
}

void ContentTable::LoadAll() {
    for (const auto& [name, load] : Tables()) load();
}
