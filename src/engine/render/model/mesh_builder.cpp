/*
 * Turns a model's content tree into one mesh of flat-shaded triangles. AddParts works out the
 * style and the copies of each part, and AddCopy sends a copy back to AddParts for a group, to
 * AddModel for a nested model, or to AddShape, which writes the vertices. Styles pass down by
 * value, so a part cannot affect its siblings; transform, seed and side pass down in PartCopy.
 * Triangles with and without shadows gather in two lists until Finish joins them, so it has to run
 * once, after everything is added.
 */
#include "engine/render/model/mesh_builder.h"

#include "engine/render/model/mesh.h"
#include "engine/render/model/palette.h"
#include "engine/render/model/part_copies.h"
#include "engine/render/model/part_shape.h"
#include "engine/render/model/patterns.h"
#include "engine/render/noise.h"
#include "engine/resources/content.h"
#include "engine/resources/read.h"

namespace {

constexpr int MAX_NESTING = 16;
constexpr std::pair<std::string_view, Motion> MOTIONS[] = {
    {"sway", Motion::Sway}, {"flame", Motion::Flame}, {"wave", Motion::Wave}};

/// What a group hands down to its parts.
struct Style {
    // These point at content nodes and at palettes on the stack of the calls above, so a Style
    // must not outlive the build.
    const Palette* palette = nullptr;
    const ContentNode* color = nullptr;
    const ContentNode* pattern = nullptr;
    const ContentNode* bone = nullptr;
    std::optional<float> glow;
    float shade = 1;
    float vary = 0;
    float facets = 0;
    bool castsShadow = true;
    Motion motion = Motion::None;
    float motionReach = 0;
    // Raised by AddParts for groups as well as models, and checked in AddModel.
    int nesting = 0;
};

void CheckKeys(const ContentNode& part) {
    part.AllowKeys({"box",    "ball",   "cylinder", "cone",      "lathe",   "limb",  "outline", "prism",
                    "wedge",  "roof",   "patch",    "strip",     "sheet",   "model", "parts",   "palette",
                    "bevel",  "sides",  "open",     "arc",       "radius",  "depth", "ragged",  "flare",
                    "width",  "land",   "track",    "thickness", "center",  "at",    "turn",    "scale",
                    "color",  "shade",  "vary",     "facets",    "pattern", "glow",  "shadow",  "rough",
                    "seed",   "taper",  "lean",     "sway",      "flame",   "wave",  "bone",    "mirror",
                    "repeat", "scatter"});
}

// Shade multiplies on the way down: 0.5 inside a group of 0.8 gives 0.4. The other settings
// replace what was handed down, so a part can turn its group's shadow back on, unless it is flat.
Style Restyled(Style style, const ContentNode& part) {
    if (part["color"]) style.color = &part["color"];
    if (part["pattern"]) style.pattern = &part["pattern"];
    if (part["bone"]) style.bone = &part["bone"];
    if (part["glow"]) Read(part["glow"], style.glow);
    style.shade *= ReadOr(part["shade"], 1.f);
    style.vary = ReadOr(part["vary"], style.vary);
    style.facets = ReadOr(part["facets"], style.facets);
    style.castsShadow = ReadOr(part["shadow"], style.castsShadow) && !IsFlatPart(part);
    // If a part names several motions, the last in the table wins.
    for (const auto& [key, motion] : MOTIONS) {
        if (!part[key]) continue;
        style.motion = motion;
        style.motionReach = Clamp01(ReadAs<float>(part[key]));
    }
    return style;
}

// "LeftHand" becomes "RightHand" and the reverse. Only the first match is swapped, and a name with
// neither word stays as it is.
std::string OnOtherSide(std::string bone) {
    constexpr std::string_view LEFT = "Left", RIGHT = "Right";
    if (const size_t left = bone.find(LEFT); left != std::string::npos)
        return bone.replace(left, LEFT.size(), RIGHT);
    if (const size_t right = bone.find(RIGHT); right != std::string::npos)
        return bone.replace(right, RIGHT.size(), LEFT);
    return bone;
}

/// Eyes, buckles and berries would only add triangles to the shadow maps.
bool ThrowsVisibleShadow(const Shape& shape, const Mat4& transform) {
    constexpr float SMALLEST = 0.2f;
    if (shape.empty()) return false;
    Bounds bounds{shape[0].corners[0], shape[0].corners[0]};
    for (const Face& face : shape)
        for (int i = 0; i < face.count; ++i) bounds.Encapsulate(face.corners[i]);
    // Being longer than this along one axis is enough.
    return glm::any(glm::greaterThan(bounds.Transformed(transform).Size(), Vec3(SMALLEST)));
}

/// Lays a pattern on the faces of a part: upright in the part's own frame, at the model's scale.
class SurfaceMapping {
public:
    explicit SurfaceMapping(const Mat4& transform) {
        for (int axis = 0; axis < 3; ++axis) {
            scale[axis] = Length(Vec3(transform[axis]));
            // The part's position measured along its own axes. Added to the scaled corners, it
            // lets the pattern run on across parts that are turned alike.
            origin[axis] = glm::dot(Vec3(transform[3]), Normalized(Vec3(transform[axis])));
        }
    }

    // Must be called before At is asked about the face's corners.
    void BeginFace(const Face& face) {
        // Each axis is weighted by the scales of the other two, which needs no division and so
        // allows a scale of 0. Stretched to twice its length along x, a slope facing (1, 1, 0)
        // comes to face (1, 2, 0).
        Vec3 normal = Normalized(Normalized(face.Normal()) *
                                 Vec3(scale.y * scale.z, scale.x * scale.z, scale.x * scale.y));
        // The slightly askew triangles of a roughened wall must share one mapping.
        normal = Normalized(normal * glm::step(Vec3(0.2f), glm::abs(normal)));
        // Exact comparison works because small components have just been set to 0. A level face
        // needs axes of its own, as its cross product with Up would vanish.
        const bool level = normal.x == 0 && normal.z == 0;
        across = level ? Axis::Right : Normalized(glm::cross(normal, Axis::Up));
        up = level ? Axis::Forward : glm::cross(across, normal);
        offset = {glm::dot(origin, across), level ? origin.z : origin.y};
    }

    Vec2 At(const Vec3& corner) const {
        return Vec2(glm::dot(corner * scale, across), glm::dot(corner * scale, up)) + offset;
    }

private:
    Vec3 scale, origin, across, up;
    Vec2 offset;
};

class MeshBuilder {
public:
    explicit MeshBuilder(Mesh& mesh) : mesh(mesh) {}

    void AddModel(const ContentNode& model, const Style& style, const PartCopy& place) {
        if (style.nesting > MAX_NESTING) model.Fail("this model includes itself");
        // A model may be a bare list of parts, without a palette.
        if (!model.IsMap()) return AddParts(model, style, place);
        model.AllowKeys({"palette", "material", "parts"});
        // Has to live in this call, since the style handed to AddParts points at it.
        Palette palette;
        AddParts(model.Require("parts"), Underlaid(style, model["palette"], palette), place);
    }

    void Finish() {
        // Counted before the shadowless triangles are appended, so the shadow casters are exactly
        // the first casterIndexCount indices.
        mesh.casterIndexCount = static_cast<int>(mesh.indices.size());
        mesh.indices.insert(mesh.indices.end(), shadowless.begin(), shadowless.end());
        mesh.vertices.shrink_to_fit();
        mesh.indices.shrink_to_fit();
        if (!mesh.vertices.empty()) mesh.bounds = {mesh.vertices[0].position, mesh.vertices[0].position};
        for (const MeshVertex& vertex : mesh.vertices) {
            std::optional<Bounds>& bounds = mesh.bones[vertex.bone].bounds;
            // Starts at the first vertex rather than at the origin, which may lie outside. A bone
            // without vertices keeps no bounds.
            if (!bounds) bounds = {vertex.position, vertex.position};
            bounds->Encapsulate(vertex.position);
            mesh.bounds.Encapsulate(vertex.position);
        }
    }

private:
    /// The style with a further palette beneath its own, kept in `storage`.
    static Style Underlaid(Style style, const ContentNode& palette, Palette& storage) {
        if (!palette) return style;
        Read(palette, storage);
        // What was handed down goes on top, so an including model, and in the end the overrides
        // given to BuildMesh, win over a part's own palette.
        storage.Overlay(*style.palette);
        style.palette = &storage;
        return style;
    }

    void AddParts(const ContentNode& parts, Style style, const PartCopy& place) {
        ++style.nesting;
        uint32_t seed = place.seed;
        for (const ContentNode& part : parts.Items()) {
            CheckKeys(part);
            // Moves on even for a part with its own `seed`, so giving one part a seed does not
            // change the look of those after it.
            seed = MixBits(seed + 1);
            Palette palette;
            const Style own = Underlaid(Restyled(style, part), part["palette"], palette);
            // Sides combine by inequality: a mirrored copy inside a mirrored group is back on its
            // original side.
            for (const PartCopy& copy : ReadPartCopies(part, ReadOr(part["seed"], seed)))
                AddCopy(part, own,
                        {place.transform * copy.transform, copy.seed, place.otherSide != copy.otherSide});
        }
    }

    // `parts` is looked for before `model`, and a shape is read only when neither is there.
    void AddCopy(const ContentNode& part, const Style& style, const PartCopy& place) {
        if (part["parts"]) return AddParts(part["parts"], style, place);
        if (!part["model"]) return AddShape(ReadPartShape(part, place.seed), style, place);
        const std::string& path = part["model"].Text();
        if (!Content::Exists("models", path)) part.Fail("no such model: " + path);
        AddModel(Content::Load("models", path), style, place);
    }

    uint8_t BoneIndex(const ContentNode* bone, bool otherSide) {
        if (!bone) return 0;
        // Swapping the name puts the mirror image of a left arm on the right arm's bone.
        const std::string name = otherSide ? OnOtherSide(bone->Text()) : bone->Text();
        const auto index = std::ranges::find(mesh.bones, name, &Mesh::Bone::name) - mesh.bones.begin();
        // Checked before adding, because an index of 256 would not fit the vertex's byte.
        if (index >= Mesh::MAX_BONES) bone->Fail("this model has too many bones");
        if (index == std::ssize(mesh.bones)) mesh.bones.push_back({name});
        return static_cast<uint8_t>(index);
    }

    static uint8_t PatternIndex(const Style& style, const Paint& paint) {
        const std::string name = style.pattern ? style.pattern->Text() : paint.pattern.value_or("none");
        const std::optional<uint8_t> index = Patterns::Find(name);
        // The error goes to the node that brought the name in: the part's pattern, or else the
        // colour whose paint carries one.
        if (!index) (style.pattern ? style.pattern : style.color)->Fail("no pattern is named '" + name + "'");
        return *index;
    }

    void AddShape(const Shape& shape, const Style& style, const PartCopy& place) {
        const Paint paint =
            style.color ? style.palette->Resolve(*style.color) : Paint{.color = Colors::White};
        const float glow = style.glow.value_or(paint.glow.value_or(0));
        // The inverted seed keeps these draws apart from the seed that the shape was read with.
        NoiseSequence noise(~place.seed);
        // Drawn once for the copy, while facets are drawn for each face below. A vary of 0.1 and a
        // draw of 0.5 give 1.05 times the shade.
        const float shade = style.shade * (1 + style.vary * noise.Signed());
        const Vec2 heights = Shapes::HeightRange(shape);
        const bool mirrored = glm::determinant(glm::mat3(place.transform)) < 0;
        const bool casts = style.castsShadow && ThrowsVisibleShadow(shape, place.transform);
        SurfaceMapping mapping(place.transform);
        MeshVertex vertex{.bone = BoneIndex(style.bone, place.otherSide),
                          .pattern = PatternIndex(style, paint),
                          .motion = style.motion};

        for (Face face : shape) {
            mapping.BeginFace(face);
            // A mirroring transform turns the corners' order around, which would point the normal
            // inward; reversing them first cancels that. It comes after BeginFace, which needs the
            // unmirrored normal.
            if (mirrored) std::reverse(face.corners.begin(), face.corners.begin() + face.count);
            Face placed = face;
            for (Vec3& corner : placed.corners) corner = Vec3(place.transform * Vec4(corner, 1));
            const Vec3 normal = placed.Normal();
            // A face squashed to nothing has no direction to normalise. It is left before any
            // index or vertex is written for it.
            if (normal == Vec3(0)) continue;
            vertex.SetNormal(glm::normalize(normal));
            vertex.color =
                Pixel::From((*paint.color * (shade * (1 + style.facets * noise.Signed()))).WithAlpha(glow));
            // Must precede the vertices, because it takes the current vertex count as the face's
            // first index.
            AddIndices(face.count, casts ? mesh.indices : shadowless);
            for (int i = 0; i < face.count; ++i) {
                // The foot of a part stays put and its top moves fully, except in a wave, where
                // all corners do. With heights 0 to 2, a corner at 0.5 has a freedom of 0.25; a
                // reach of 0.4 is then stored as 25.
                const float freedom =
                    style.motion == Motion::Wave ? 1 : InverseLerp(heights.x, heights.y, face.corners[i].y);
                vertex.position = placed.corners[i];
                vertex.surface = mapping.At(face.corners[i]);
                vertex.motionReach = static_cast<uint8_t>(style.motionReach * freedom * 255);
                mesh.vertices.push_back(vertex);
            }
        }
    }

    // Fans out from the first corner, which suits convex faces: four corners give (0, 1, 2) and
    // (0, 2, 3).
    void AddIndices(int corners, std::vector<uint32_t>& indices) const {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (int i = 1; i + 1 < corners; ++i)
            indices.insert(indices.end(), {first, first + i, first + i + 1});
    }

    Mesh& mesh;
    std::vector<uint32_t> shadowless;
};

}  // namespace

// Adds to `mesh` without clearing it, so it expects a new one, whose constructor has already made
// bone 0.
void BuildMesh(const ContentNode& model, const Palette& overrides, Mesh& mesh) {
    MeshBuilder builder(mesh);
    builder.AddModel(model, {.palette = &overrides}, {});
    builder.Finish();
}
