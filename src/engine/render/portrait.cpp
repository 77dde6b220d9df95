/*
 * Renders a still of a model or a posed template through the ordinary render queue into a target
 * of its own. Render builds and poses the template, gathers pieces from it or from the model,
 * measures them as the turned view sees them, and fits an orthographic view round that box. The
 * pixels read back are then made either solid or clear.
 */
#include "engine/render/portrait.h"

#include "engine/animation/animator.h"
#include "engine/animation/poser.h"
#include "engine/render/model_renderer.h"
#include "engine/render/passes/render_queue.h"
#include "engine/render/passes/render_target.h"
#include "engine/scene/object_builder.h"

namespace {

// The view reaches this many units to either side of the subject's centre.
constexpr float DEPTH = 50;
/// Room for the outline on both sides.
constexpr float MARGIN_PIXELS = 2;

const Lighting STUDIO{.ToSun = {-0.5f, 0.6f, -0.62f},
                      .Sun = {0.52f, 0.48f, 0.34f},
                      .Ambient = {0.56f, 0.56f, 0.7f},
                      .FigureLight = {0.04f, 0.04f, 0.02f},
                      .Shadows = false};

struct Piece {
    const Mesh* mesh;
    const Material* material;
    Mat4 transform;
    std::vector<Ref<GameObject>> bones;
};

// Walks the tree downward. An inactive child hides its whole branch, but the object passed in
// first is not tested itself.
void CollectPieces(const GameObject& object, std::vector<Piece>& pieces) {
    for (const Ref<ModelRenderer>& renderer : object.GetComponents<ModelRenderer>())
        if (renderer->Enabled() && renderer->GetMesh())
            pieces.push_back(
                {renderer->GetMesh(), &renderer->GetMaterial(), object.WorldMatrix(), renderer->Bones()});
    for (const GameObject* child : object.ChildView())
        if (child->ActiveSelf()) CollectPieces(*child, pieces);
}

Piece PieceOf(const Model& model, const Palette& palette, Ref<GameObject> skeleton) {
    Piece piece{model.MeshWith(palette).get(), &model.material};
    // Each mesh bone gets an entry, null if need be, because vertices refer to bones by index.
    for (const Mesh::Bone& bone : piece.mesh->bones)
        piece.bones.push_back(skeleton && !bone.name.empty() ? skeleton->FindDescendant(bone.name) : nullptr);
    return piece;
}

/// The box round every vertex, as the view sees them.
Bounds Measure(const std::vector<Piece>& pieces, const Quat& turn) {
    // Starting from the first vertex keeps the origin out of the box when the subject lies away
    // from it.
    std::optional<Bounds> bounds;
    for (const Piece& piece : pieces) {
        for (const MeshVertex& vertex : piece.mesh->vertices) {
            // A vertex with a bone follows that bone alone; the piece's transform serves only
            // those without one.
            const Ref<GameObject>& bone = piece.bones[vertex.bone];
            const Vec3 seen =
                turn * Vec3((bone ? bone->WorldMatrix() : piece.transform) * Vec4(vertex.position, 1));
            if (!bounds) bounds = {seen, seen};
            bounds->Encapsulate(seen);
        }
    }
    return bounds.value_or(Bounds());
}

/// The outline comes out half clear and multiplied by its alpha; a sprite wants it solid.
void Solidify(Bitmap& bitmap) {
    constexpr int FAINTEST = 40;
    for (Pixel& pixel : bitmap.pixels) {
        const auto full = [&](int channel) {
            // Dividing by alpha undoes the multiplication: 64 at alpha 128 becomes 127. Pixels
            // below FAINTEST never get here, so alpha is not 0.
            return static_cast<uint8_t>(std::min(channel * 255 / pixel.a, 255));
        };
        pixel = pixel.a < FAINTEST ? Pixel() : Pixel{full(pixel.r), full(pixel.g), full(pixel.b), 255};
    }
}

}  // namespace

Bitmap Portrait::Render() const {
    // A copy of its own, in which no hook runs, so that posing it touches nothing in the game.
    Ref<GameObject> root;
    const ObjectBuilder::Trees trees =
        templatePath.empty() ? ObjectBuilder::Trees() : ObjectBuilder::BuildTemplate(templatePath, root);
    // The template's own facing is dropped, leaving `turn` to decide how it is seen.
    if (root) root->SetLocalRotation(Quat());
    if (root && !pose.empty()) {
        const Ref<Animator> animator = root->GetComponentInChildren<Animator>(Search::IncludeInactive);
        Poser().Apply(animator ? animator->Object() : *root, *Asset<AnimationClip>(pose), 0);
    }
    std::vector<Piece> pieces;
    if (model.empty())
        CollectPieces(*root, pieces);
    else
        pieces.push_back(PieceOf(*Asset<Model>(model), palette, root));

    const Bounds seen = Measure(pieces, turn);
    const Ref<GameObject> focused = root && !focus.empty() ? root->FindDescendant(focus) : nullptr;
    if (!focus.empty() && !focused)
        throw ContentError(fmt::format("'{}' has no '{}' to focus on", templatePath, focus));
    const Vec2 pixels(width, height);
    // Both entries are view heights: the one at which the width fits, and the one at which the
    // height does. A subject of 4 by 1 units on 66 by 34 pixels gives 2.125 and 1.0625, and the
    // larger wins.
    const Vec2 fitted = Vec2(seen.Size()) / glm::max(pixels - MARGIN_PIXELS, 1.f) * pixels.y;
    // The lower limit keeps the pixel size above 0 for a subject without extent.
    const float halfHeight = std::max(span.value_or(std::max(fitted.x, fitted.y)), 1e-3f) / 2;
    const Vec3 centre = (focused ? turn * focused->Position() : seen.Center()) + Vec3(offset, 0);
    const Quat rotation = glm::conjugate(turn);
    View view(Vec3(0), rotation, halfHeight, {-DEPTH, DEPTH}, pixels);
    // `centre` is already in the view's axes. Writing it into the matrix directly avoids the
    // constructor's rounding to whole pixels, so the subject sits exactly in the middle.
    view.worldToView[3] = Vec4(-centre, 1);

    RenderQueue queue;
    queue.Begin(view, STUDIO, glm::mat4_cast(rotation));
    // `seen` is measured in the view's axes, so it is turned back into the world for the queue.
    for (const Piece& piece : pieces)
        queue.AddMesh(*piece.mesh, *piece.material, piece.transform, piece.bones,
                      seen.Transformed(glm::mat4_cast(rotation)), false, 0);
    queue.Finish();
    const RenderTarget target(width, height);
    target.Draw(queue, {.color = Colors::Clear}, nullptr);
    Bitmap bitmap = target.ReadPixels();
    Solidify(bitmap);
    return bitmap;
}
