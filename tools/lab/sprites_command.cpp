/*
 * Packs the chosen sprites into rows on one sheet, prints their paths in the same layout, and
 * saves the sheet enlarged. Run first gives every sprite a place, which settles the size of the
 * sheet, and only then creates and fills it.
 */
#include "engine/render/sprite.h"
#include "engine/resources/asset.h"
#include "engine/resources/content.h"
#include "lab/lab.h"

namespace {

constexpr int SHEET_WIDTH = 400;
constexpr int GAP = 3;
constexpr Pixel GROUND{74, 66, 88, 255};

class SpritesCommand : public LabCommand {
    void Declare(LabOptions& options) override {
        options.Add("OUT", file, "The PNG file to write");
        options.Add("PATHS", prefixes, "Sprites, or the beginnings of their paths; by default all");
        options.Add("--zoom", zoom, "Screen pixels to one of a sprite");
    }

    void Run() override {
        struct Place {
            const Bitmap* bitmap;
            int left, top;
        };
        std::vector<Place> places;
        int left = GAP, top = GAP, bottom = GAP, width = SHEET_WIDTH;
        for (const std::string& path : Content::List("sprites")) {
            const auto begins = [&](const std::string& prefix) { return path.starts_with(prefix); };
            const Sprite* sprite = prefixes.empty() || std::ranges::any_of(prefixes, begins)
                                       ? Asset<Sprite>(path).Get()
                                       : nullptr;
            if (!sprite) continue;
            const Bitmap& bitmap = sprite->texture->Pixels();
            // A sprite 30 wide at left 380 would reach 413, so it wraps. The first in a row never
            // does; if it is too wide, the sheet grows instead.
            if (left > GAP && left + bitmap.width + GAP > SHEET_WIDTH) {
                left = GAP;
                top = bottom;
                fmt::print("\n");
            }
            fmt::print("{} ", path);
            places.push_back({&bitmap, left, top});
            left += bitmap.width + GAP;
            width = std::max(width, left);
            // Follows the tallest sprite so far, so the next row clears it.
            bottom = std::max(bottom, top + bitmap.height + GAP);
        }
        fmt::print("\n");

        Bitmap sheet(width, bottom, GROUND);
        // Turns tops counted downwards into heights from the bottom edge. Rows 20 and 10 high have
        // tops 3 and 26 and a sheet height of 39, so they are drawn at 16 and 3.
        for (const Place& place : places)
            sheet.Overlay(*place.bitmap, place.left, bottom - place.top - place.bitmap->height);
        sheet.Enlarged(std::max(zoom, 1)).SavePng(file);
    }

    std::string file;
    std::vector<std::string> prefixes;
    int zoom = 3;
};

const LabRegistration<SpritesCommand> registration("sprites",
                                                   "Lays sprites out on a sheet and lists them row by row");

}  // namespace
