#pragma once

#include <string>
#include <string_view>

/// A string member of a saved record. Files may hold null where the game only ever writes text; such a
/// null is written back as null, while whatever the game assigns is text, empty or not. Everything else
/// treats it as the `std::string` it is.
class SavedString : public std::string {
public:
    SavedString() = default;
    SavedString(std::string text) : std::string(std::move(text)) {}
    SavedString(const char* text) : std::string(text) {}
    SavedString(std::string_view text) : std::string(text) {}

    static SavedString Null() {
        SavedString null;
        null.null = true;
        return null;
    }

    /// Text added in place counts as set, too.
    bool IsNull() const { return null && empty(); }

private:
    bool null = false;
};
