#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "engine/platform/storage.h"
#include "engine/platform/window.h"
#include "engine/render/picture.h"
#include "engine/render/rendering.h"
#include "support/game_test.h"
#include "support/process.h"
#include "support/x_server.h"

using namespace std::chrono_literals;

namespace {

constexpr int SERVER_WIDTH = 2560;
constexpr int SERVER_HEIGHT = 1440;
// Reading the screen back is slow, so it is not asked too often.
constexpr auto POLL = 50ms;

/// The game on an X server of its own, whose screen is read back from the file that the server keeps it in.
class RealWindowPicture : public GameTest {
protected:
    void SetUp() override {
        x.emplace(std::vector<std::string>{"-fbdir", Storage::Folder(), "-screen", "0",
                                           fmt::format("{}x{}x24", SERVER_WIDTH, SERVER_HEIGHT)});
        ASSERT_FALSE(x->Display().empty());
        game.emplace(std::vector<std::string>{"env", x->Display(), "SDL_VIDEODRIVER=x11",
                                              "ALSOFT_DRIVERS=null", BuiltProgram("greenward"), "--data-dir",
                                              Storage::Folder(), "--scene", "VillageLane"},
                     "game.log");
        // Without a window manager the window goes where it is told, and the pointer is drawn on the screen.
        ASSERT_TRUE(Eventually(
            [this] {
                return Xdotool({"search", "--name", "Greenward", "windowmove", "0", "0"});
            },
            POLL));
        ASSERT_TRUE(
            Xdotool({"mousemove", std::to_string(SERVER_WIDTH - 1), std::to_string(SERVER_HEIGHT - 1)}));
    }

    /// Whether it succeeded.
    bool Xdotool(std::vector<std::string> command) const { return x->Xdotool(std::move(command)); }

    void Resize(int width, int height) {
        EXPECT_TRUE(Xdotool(
            {"search", "--name", "Greenward", "windowsize", std::to_string(width), std::to_string(height)}));
    }

    /// The server's screen as the server keeps it, an X window dump of 32 bits a pixel, blue first.
    static Bitmap ScreenContents() {
        std::ifstream file(Storage::Folder() + "/Xvfb_screen0", std::ios::binary);
        std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
        const auto field = [&](int index) {
            const uint8_t* at = &bytes.at(4 * index);
            return static_cast<size_t>(at[0]) << 24 | at[1] << 16 | at[2] << 8 | at[3];
        };
        constexpr int HEADER_SIZE = 0, WIDTH = 4, HEIGHT = 5, BYTES_PER_LINE = 12, COLOR_COUNT = 19;
        constexpr size_t COLOR_SIZE = 12;
        const size_t start = field(HEADER_SIZE) + field(COLOR_COUNT) * COLOR_SIZE;
        Bitmap screen(static_cast<int>(field(WIDTH)), static_cast<int>(field(HEIGHT)));
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                const uint8_t* pixel = &bytes.at(start + y * field(BYTES_PER_LINE) + 4 * x);
                screen.At(x, screen.height - 1 - y) = {pixel[2], pixel[1], pixel[0], 255};
            }
        }
        return screen;
    }

    /// The window's drawing area on the screen, from the top left.
    std::optional<Rect> WindowPlace() const {
        if (!Xdotool({"search", "--name", "Greenward", "getwindowgeometry", "--shell"})) return std::nullopt;
        const std::string answer = Storage::Read("xdotool.log").value_or("");
        const auto value = [&](const char* name) {
            std::smatch number;
            const bool found =
                std::regex_search(answer, number, std::regex(fmt::format("{}=([0-9]+)", name)));
            return found ? std::stof(number.str(1)) : 0.f;
        };
        const Vec2 corner(value("X"), value("Y"));
        return Rect{corner, corner + Vec2(value("WIDTH"), value("HEIGHT"))};
    }

    static Bitmap WindowContents(const Rect& place) {
        const Vec2 size = place.Size();
        return ScreenContents().Cropped(static_cast<int>(place.min.x),
                                        SERVER_HEIGHT - static_cast<int>(place.max.y),
                                        static_cast<int>(size.x), static_cast<int>(size.y));
    }

    /// Where the picture lies on a window of this size.
    static Rect PlaceIn(const Bitmap& window) {
        const Vec2 size(window.width, window.height);
        return Picture::PlaceOn(size, Picture::FitOn(size), 1);
    }

    /// The window's pixels that lie wholly within one pixel of the picture, with that pixel's position.
    template <class Visit>
    static void ForEachWhollyWithin(const Bitmap& window, Visit visit) {
        const Rect place = PlaceIn(window);
        const Vec2 magnification = place.Size() / Picture::SIZE;
        for (int y = 0; y < Picture::HEIGHT; ++y) {
            const int bottom = CeilToInt(place.min.y + y * magnification.y);
            const int top = FloorToInt(place.min.y + (y + 1) * magnification.y);
            for (int x = 0; x < Picture::WIDTH; ++x) {
                const int left = CeilToInt(place.min.x + x * magnification.x);
                const int right = FloorToInt(place.min.x + (x + 1) * magnification.x);
                for (int v = bottom; v < top; ++v)
                    for (int u = left; u < right; ++u) visit(x, y, window.At(u, v));
            }
        }
    }

    /// The picture back at 512 × 288. A pixel that no window pixel shows alone is left clear.
    static Bitmap PictureIn(const Bitmap& window) {
        Bitmap picture(Picture::WIDTH, Picture::HEIGHT);
        ForEachWhollyWithin(window, [&](int x, int y, Pixel pixel) {
            if (picture.At(x, y).a == 0) picture.At(x, y) = pixel;
        });
        return picture;
    }

    static bool Alike(Pixel p, Pixel q) {
        return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) <= 6;
    }

    /// The share of the window's pixels that lie within one pixel of the picture and show that pixel's
    /// colour, unblended: a blurred picture has few.
    static float Sharpness(const Bitmap& window) {
        const Bitmap picture = PictureIn(window);
        int sharp = 0, count = 0;
        ForEachWhollyWithin(window, [&](int x, int y, Pixel pixel) {
            sharp += Alike(pixel, picture.At(x, y));
            ++count;
        });
        return static_cast<float>(sharp) / static_cast<float>(count);
    }

    /// The share of the window's pixels beside the picture that are black.
    static float Margins(const Bitmap& window) {
        const Rect place = PlaceIn(window);
        int black = 0, count = 0;
        for (int y = 0; y < window.height; ++y) {
            for (int x = 0; x < window.width; ++x) {
                if (place.Contains(Vec2(x, y) + 0.5f)) continue;
                black += Alike(window.At(x, y), {0, 0, 0, 255});
                ++count;
            }
        }
        return count == 0 ? 1 : static_cast<float>(black) / static_cast<float>(count);
    }

    /// What the game draws without a window, and where it is still: clouds, smoke, grass and leaves move.
    void DrawReference() {
        Window::EnsureOffscreen();
        World::LoadSceneNow("VillageLane");
        RunSeconds(2);
        reference = Rendering::CapturePicture();
        still.assign(reference.pixels.size(), true);
        for (int sample = 0; sample < 12; ++sample) {
            RunSeconds(0.77f);
            const Bitmap later = Rendering::CapturePicture();
            for (size_t i = 0; i < still.size(); ++i)
                still[i] = still[i] && Alike(reference.pixels[i], later.pixels[i]);
        }
    }

    /// The share of the still pixels of the reference that a picture shows alike.
    float Likeness(const Bitmap& picture) const {
        int alike = 0, count = 0;
        for (size_t i = 0; i < still.size(); ++i) {
            if (!still[i] || picture.pixels[i].a == 0) continue;
            alike += Alike(picture.pixels[i], reference.pixels[i]);
            ++count;
        }
        return count == 0 ? 0 : static_cast<float>(alike) / static_cast<float>(count);
    }

    /// Waits for the window to show the scene at this size, and checks how it shows it.
    void ExpectSharpPicture(int width, int height) {
        constexpr float ALL_BUT_A_FEW = 0.99f;
        float likeness = 0, sharpness = 0, margins = 0;
        // Until the game has answered a resize the server may show a mixture of old and new.
        Eventually(
            [&] {
                const std::optional<Rect> place = WindowPlace();
                if (!place || place->Size() != Vec2(width, height)) return false;
                const Bitmap window = WindowContents(*place);
                likeness = Likeness(PictureIn(window));
                sharpness = Sharpness(window);
                margins = Margins(window);
                return std::min({likeness, sharpness, margins}) > ALL_BUT_A_FEW;
            },
            POLL);
        const std::string size = fmt::format("{} × {}", width, height);
        RecordProperty(
            size, fmt::format("like {:.4f}, sharp {:.4f}, margins {:.4f}", likeness, sharpness, margins));
        EXPECT_GT(likeness, ALL_BUT_A_FEW) << size;
        EXPECT_GT(sharpness, ALL_BUT_A_FEW) << size;
        EXPECT_GT(margins, ALL_BUT_A_FEW) << size;
    }

    Bitmap reference;
    std::vector<bool> still;
    std::optional<XServer> x;
    std::optional<Process> game;
};

TEST_F(RealWindowPicture, IsTheSamePictureSharpAtEverySizeAndAfterAResize) {
    DrawReference();
    ExpectSharpPicture(1280, 720);
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1600, 900), std::pair(900, 700)}) {
        Resize(width, height);
        ExpectSharpPicture(width, height);
    }
    EXPECT_EQ(Storage::Read("game.log").value_or("").find("error"), std::string::npos)
        << *Storage::Read("game.log");
}

}  // namespace
