/*
 * Turns meshes, draw lists and screen rectangles into OpenGL ES calls. DrawMesh, DrawRuns and
 * WarmUp go through Use, which selects the program and sets its uniforms, blending and culling;
 * they then override what differs. Cover instead relies on a program that its caller has put to
 * use. A list must be uploaded before its runs are drawn, because all lists share one buffer.
 * Textures, buffers and fixed GL state common to all painters are set up by the first one, which
 * therefore needs a current context.
 */
#include "engine/render/passes/painter.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/noise.h"
#include "engine/render/passes/render_queue.h"
#include "engine/render/sprite.h"

namespace {

// Gives each of the 32 blots 8 texels.
constexpr int NOISE_SIZE = 256;
/// As lib/noise.glsl expects.
constexpr int NOISE_BLOTS = 32;
/// Shaders lose precision on large times.
constexpr float TIME_PERIOD = 3600;

/// Levelled so that every value is equally common: a threshold is then the share that it covers.
std::vector<uint8_t> MakeNoise() {
    constexpr int LEVELS = 1024;
    std::vector<int> levels;
    std::array<int, LEVELS + 1> below{};
    for (int i = 0; i < NOISE_SIZE * NOISE_SIZE; ++i) {
        const Vec2 at = Vec2(i % NOISE_SIZE, i / NOISE_SIZE) * (static_cast<float>(NOISE_BLOTS) / NOISE_SIZE);
        // The weights add up to 1, which keeps the sum in range. The second layer is skewed by
        // whole factors only, so a shift of 32 in x or y moves it by whole periods and the texture
        // still tiles.
        const float value = SmoothNoise(at.x, at.y, NOISE_BLOTS, 1) * 0.72f +
                            SmoothNoise(at.x * 2 + at.y, at.y * 2 + 0.4f, NOISE_BLOTS, 2) * 0.28f;
        levels.push_back(std::min(static_cast<int>(value * LEVELS), LEVELS - 1));
        // Counted one place up, so that after the running sum below[level] is the number of texels
        // of lower levels.
        ++below[levels.back() + 1];
    }
    std::partial_sum(below.begin(), below.end(), below.begin());
    std::vector<uint8_t> texels;
    // With half of the texels below it, a level becomes 128. A level that occurs never has all
    // texels below it, so the result stays under 256.
    for (int level : levels) texels.push_back(static_cast<uint8_t>(below[level] * 256 / below.back()));
    return texels;
}

// Members are made in the order of declaration: whitePixel must precede white, and the corners and
// their indices the triangle.
struct Supplies {
    Supplies() {
        DrawList list;
        list.AddRect(DrawList::WHOLE, DrawList::WHOLE, Colors::White);
        unitSquare.Upload(list.Vertices());
        // Matches the clockwise corners of the model faces.
        glFrontFace(GL_CW);
        // Lets a surface be drawn again at the depth it has already written.
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_DITHER);
    }

    const Pixel whitePixel = Pixel::From(Colors::White);
    const GlTexture white{TextureFormat::Color, 1, 1, &whitePixel};
    const GlTexture noise{TextureFormat::Noise, NOISE_SIZE, NOISE_SIZE, MakeNoise().data()};
    const Material plain{"sprite"};
    GlQuads unitSquare;
    const std::array<MeshVertex, 3> corners{};
    const std::array<uint32_t, 3> cornerIndices{0, 1, 2};
    GlMesh triangle{corners, cornerIndices};
    GlQuads list;
};

Supplies& Supplied() {
    static Supplies supplies;
    return supplies;
}

void Switch(GLenum feature, bool on) {
    if (on)
        glEnable(feature);
    else
        glDisable(feature);
}

void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    if (blend == Blend::Multiply)
        glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    else if (blend == Blend::Add)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetClip(const std::optional<Rect>& clip) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const glm::ivec2 corner(glm::round(clip->min));
    // Rounds the edges rather than the size, so rectangles that share an edge neither overlap nor
    // leave a gap: 10.4 to 20.6 becomes 10 to 21. An inverted clip becomes empty, since glScissor
    // rejects negative sizes.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip->max)) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void Count(int corners) {
    ++Painter::statistics.drawCalls;
    Painter::statistics.triangles += corners / 3;
}

}  // namespace

Painter::Painter(const View& view, const GlTexture* sceneCopy)
    : view(view), projection(view.Projection()), sceneCopy(sceneCopy) {
    Supplied();
}

void Painter::Clear(const Color& color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::ClearDepth() {
    // glClear obeys the depth mask, so with writing off it would clear nothing.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Painter::ClearDepth(const Rect& pixels) {
    // The scissor confines glClear to these pixels. Any clip set earlier is gone afterwards.
    SetClip(pixels);
    ClearDepth();
    SetClip(std::nullopt);
}

void Painter::SetDepthUse(DepthUse use) {
    Switch(GL_DEPTH_TEST, use != DepthUse::Ignore);
    glDepthMask(use == DepthUse::TestAndWrite);
}

// For sources whose colour has already been multiplied by their alpha.
void Painter::BlendPremultiplied() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Changes only the blend function, so blending must already be on.
void Painter::BlendKeepingAlpha() {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

void Painter::Prepare(const DrawList& list) {
    for (const DrawList::Run& run : list.Runs()) {
        if (run.texture) run.texture->Uploaded();
        if (run.material) Prepare(*run.material, Geometry::Quads);
    }
}

// Visits the same textures as Use, so that their uploads are done before drawing starts.
void Painter::Prepare(const Material& material, Geometry geometry) {
    const Program* program = Program::Get(geometry, material.Shader());
    if (!program) return;
    for (const Program::Uniform& uniform : program->Uniforms())
        if (const Sprite* sprite = uniform.textureUnit >= 0 ? material.GetSprite(uniform.name) : nullptr)
            sprite->texture->Uploaded();
}

const Program* Painter::Use(Geometry geometry, const Material& material) const {
    const Program* program = Program::Get(geometry, material.Shader());
    if (!program) return nullptr;
    program->Use();
    for (const Program::Uniform& uniform : program->Uniforms()) {
        // Names with a leading underscore belong to the material; the others are set below or by
        // the caller.
        if (!uniform.name.View().starts_with('_')) continue;
        if (uniform.textureUnit < 0) {
            program->Set(uniform.name, material.GetVector(uniform.name));
        } else {
            const Sprite* sprite = material.GetSprite(uniform.name);
            program->Set(uniform.name, sprite ? sprite->texture->Uploaded() : Supplied().white);
        }
    }
    program->Set("uView", view.worldToView);
    program->Set("uToClip", projection * view.worldToView);
    program->Set("uPixelToView", view.PixelToView());
    program->Set("uPictureSize", view.pixels);
    // In whole pixels, so a pattern that follows it does not shimmer as the view glides.
    program->Set("uScroll", glm::round(Vec2(view.position) / view.pixelSize));
    // At 3725 seconds the shader sees 125.
    program->Set("uTime", std::fmod(Clock::Now(), TIME_PERIOD));
    program->Set("uNoise", Supplied().noise);
    // White leaves a tint unchanged, so quads without a texture come out plain. DrawRuns replaces
    // it afterwards.
    program->Set("uTexture", Supplied().white);
    // Copies what has been drawn up to now, afresh for each use, and only for shaders that read
    // it.
    if (sceneCopy && program->Has("uScene")) {
        sceneCopy->CopyFromFramebuffer();
        program->Set("uScene", *sceneCopy);
    }
    SetBlend(material.Blending());
    Switch(GL_CULL_FACE, geometry != Geometry::Quads && !material.TwoSided());
    return program;
}

void Painter::DrawMesh(const MeshDraw& draw, const Material& material, IndexRange range) const {
    const Program* program = range.count > 0 ? Use(Geometry::Mesh, material) : nullptr;
    if (!program) return;
    const Mat4 modelToView = view.worldToView * draw.transform;
    // Replaces the matrix from Use, which starts from world space, not from the model's.
    program->Set("uToClip", projection * modelToView);
    program->Set("uNormalToView", NormalMatrix(modelToView));
    program->Set("uBoundsMin", draw.modelBounds.min);
    // Keeps a flat model's size above zero, so that it can be divided by.
    program->Set("uBoundsSize", glm::max(draw.modelBounds.Size(), 1e-4f));
    // A mirroring transform, such as a scale of -1 in x, has a negative determinant and reverses
    // the winding, so the opposite side must be culled.
    glCullFace(glm::determinant(glm::mat3(draw.transform)) > 0 ? GL_BACK : GL_FRONT);
    draw.mesh->Draw(range);
    Count(range.count);
}

// Drivers may put off part of a program's compilation until its first draw, so this draws once
// with the real state.
void Painter::WarmUp(Geometry geometry, const Material& material, bool keepingAlpha) const {
    const Program* program = Use(geometry, material);
    if (!program) return;
    if (keepingAlpha && material.Blending() == Blend::Alpha) BlendKeepingAlpha();
    // A zero matrix collapses all corners into one point, so nothing becomes visible.
    program->Set("uToClip", Mat4(0.f));
    if (geometry == Geometry::Mesh)
        Supplied().triangle.Draw({0, 3});
    else
        Supplied().unitSquare.Draw(0, 3);
}

void Painter::Upload(const DrawList& list) {
    // Replaces the list uploaded before, whose runs can then no longer be drawn.
    if (!list.Runs().empty()) Supplied().list.Upload(list.Vertices());
}

void Painter::DrawRuns(const DrawList& list, IndexRange runs, bool depthTested) const {
    for (const DrawList::Run& run : std::span(list.Runs()).subspan(runs.first, runs.count)) {
        const Material& material = run.material ? *run.material : Supplied().plain;
        const Program* program = Use(Geometry::Quads, material);
        if (!program) continue;
        // Must follow Use, which has just set the white texture.
        if (run.texture) program->Set("uTexture", run.texture->Uploaded());
        // Runs never write depth, so they cannot hide what is drawn after them.
        SetDepthUse(depthTested && material.DepthTested() ? DepthUse::Test : DepthUse::Ignore);
        SetClip(run.clip);
        Supplied().list.Draw(run.firstVertex, run.vertexCount);
        Count(run.vertexCount);
    }
    SetClip(std::nullopt);
}

void Painter::Cover(const Program& program, const Rect& pixels) const {
    constexpr int CORNERS = 6;
    // From pixels to clip space: in a picture 320 wide, 80 becomes -0.5, and a width of 160
    // becomes 1, reaching 0.5.
    const Vec2 corner = pixels.min / view.pixels * 2.f - 1.f;

    program.Set("uToClip", glm::scale(glm::translate(Mat4(), Vec3(corner, 1)),
                                      Vec3(pixels.Size() / view.pixels * 2.f, 1)));
    Supplied().unitSquare.Draw(0, CORNERS);
    Count(CORNERS);
}
