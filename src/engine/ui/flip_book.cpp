/*
 * Plays a film by showing one cell of a single large texture at a time. Prepare only sets a flag;
 * the next OnFrame loads the sheet and raises OnPrepared, and Paint picks the cell from the time
 * played so far. Stop drops the sheet and rewinds.
 */
#include "engine/ui/flip_book.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>

#include "engine/render/texture.h"
#include "engine/resources/content.h"
#include "engine/ui/painter.h"

namespace {

std::optional<Bitmap> LoadPng(const std::string& file) {
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
        stbi_load(file.c_str(), &width, &height, &channels, sizeof(Pixel)), stbi_image_free);
    if (!bytes) return std::nullopt;
    const auto* topFirst = reinterpret_cast<const Pixel*>(bytes.get());
    Bitmap bitmap(width, height);
    // The decoder puts the top row first, while row 0 of a Bitmap is the bottom one: with a height
    // of 3, y = 0 copies row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(topFirst + (height - 1 - y) * width, width, &bitmap.At(0, y));
    return bitmap;
}

}  // namespace

void FlipBook::Describe(TypeInfo<FlipBook>& type) {
    type.Inherits<Graphic>();
    type.Fields(MEMBER(film));
}
REGISTER_COMPONENT(FlipBook);

void FlipBook::Validate() const {
    if (!Content::Exists("films", film)) Complain("there is no film '" + film + "'");
}

void FlipBook::Prepare() {
    // This also clears `playing`, so Play has to be called after Prepare, not before.
    Stop();
    preparing = true;
}

void FlipBook::Stop() {
    sheet.reset();
    preparing = playing = false;
    seconds = 0;
}

void FlipBook::OnFrame() {
    if (playing) seconds += Clock::RealDelta();
    // The flag is cleared before loading, so a failed film is not tried again each frame, and a
    // Prepare called from OnPrepared is not lost.
    if (std::exchange(preparing, false)) Load();
}

void FlipBook::Load() {
    const std::optional<std::string> file = Content::Locate("films/" + film + ".png");
    std::optional<Bitmap> frames = file ? LoadPng(*file) : std::nullopt;
    if (!frames) return Log::Warning("films/{}.png cannot be loaded", film);
    sheet = std::make_shared<Texture>(std::move(*frames));
    OnPrepared();
}

void FlipBook::Paint(Painter& painter, const Rect& area) const {
    if (!sheet) return;
    // The share of the sheet that one frame takes. For an area of 160x90 and a sheet of 640x180 it
    // is (0.25, 0.5), which gives 4 columns and 8 frames. After 0.35 s frame 5 is due, in column 1
    // of the second row, with its lower left corner at (0.25, 0).
    const Vec2 cell = area.Size() / sheet->Size();
    const int columns = RoundToInt(1 / cell.x);
    const int count = columns * RoundToInt(1 / cell.y);
    // A sheet less than half as wide or high as the area rounds to no frames, and the modulo below
    // would divide by zero.
    if (count <= 0) return;
    const int frame = FloorToInt(seconds * FRAMES_PER_SECOND) % count;
    const Vec2 corner = Vec2(0, 1) + cell * Vec2(frame % columns, -1 - frame / columns);
    painter.Quad(area, {corner, corner + cell}, color, sheet.get());
}
