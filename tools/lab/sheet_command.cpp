/*
 * Pictures a figure's animation clips as a contact sheet, one cell for each key. SetStage must
 * come first: it reads the clips and the weapon row from the template, puts the bare model on a
 * stage and lets weapons replace some of both. ClipPaths then resolves what was asked for against
 * that table, and Cell poses the model, captures the screen and cuts out the part around the
 * figure. The cells are gathered before the sheet is made, because its size depends on their
 * number.
 */
#include "characters/char_controller.h"
#include "characters/fighter_clips.h"
#include "characters/weapon_style_override.h"
#include "combat_data/data_set.h"
#include "engine/animation/animator.h"
#include "engine/animation/poser.h"
#include "engine/base/lists.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/resources/content.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "lab/lab.h"

namespace {

constexpr float FEET_BELOW_CENTRE = 1.15f;
constexpr Pixel BORDER{60, 48, 64, 255};
constexpr Pixel GROUND{124, 116, 92, 255};
constexpr Pixel HIT_BOX{255, 40, 40, 255};

// Draws a one-pixel outline between two corners given in either order, skipping points outside the
// picture. Corners of equal height collapse it to a line, which is how Cell draws the ground.
void DrawFrame(Bitmap& picture, Vec2 from, Vec2 to, Pixel color) {
    const glm::ivec2 low = glm::round(glm::min(from, to));
    const glm::ivec2 high = glm::round(glm::max(from, to));
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const bool edge = x == low.x || x == high.x || y == low.y || y == high.y;
            if (edge && picture.Contains(x, y)) picture.At(x, y) = color;
        }
    }
}

/// One cell for each key of each clip.
class SheetCommand : public LabCommand {
public:
    void Declare(LabOptions& options) override {
        options.Add("TEMPLATE", templatePath, "A template with an Animator");
        options.Add("OUT", outFile, "The PNG to write");
        options.Add("CLIP", wanted, "Clips, whole clip files or states; by default all that it plays");
        options.Add("--boxes", boxes, "Draws the hit box where a hit fires");
        options.Add("--weapon", weapons, "Templates to put into the right hand");
        options.Add("--left", faceLeft, "Faces left");
        options.Add("--columns", columns, "Cells in a row");
        options.Add("--cell", cellSize, "A cell's side in pixels");
        options.Add("--zoom", zoom, "Enlarges the sheet");
    }

    void Run() override {
        Window::EnsureOffscreen();
        SetStage();
        std::vector<Bitmap> cells;
        for (const std::string& path : ClipPaths()) {
            const AnimationClip& clip = *Asset<AnimationClip>(path);
            for (size_t key = 0; key < clip.keys.size(); ++key) cells.push_back(Cell(clip, key));
        }
        const int count = static_cast<int>(cells.size());
        // Fewer cells than columns narrow the sheet: 3 cells with 8 columns asked for give 3. With
        // no cells at all, the limits still leave one empty cell, so the bitmap never has a zero
        // side.
        columns = Clamp(columns, 1, std::max(1, count));
        // Rounds up, so that a part-filled last row gets its place: 10 cells in 8 columns need (10
        // + 7) / 8 = 2 rows.
        const int rows = std::max(1, (count + columns - 1) / columns);
        Bitmap sheet(columns * cellSize, rows * cellSize, BORDER);
        // The first cells go to the row with the greatest y, the top one. Of 10 cells in 8
        // columns, cell 9 lands in column 1 at y = 0.
        for (int i = 0; i < count; ++i)
            sheet.Overlay(cells[i], i % columns * cellSize, (rows - 1 - i / columns) * cellSize);
        sheet.Enlarged(std::max(1, zoom)).SavePng(outFile);
    }

private:
    void SetStage() {
        const Ref<GameObject> original = Template(templatePath);
        const Ref<Animator> originalAnimator =
            original->GetComponentInChildren<Animator>(Search::IncludeInactive);
        if (!originalAnimator) throw ContentError(templatePath + " has no Animator");
        clipsBySlot = FighterClips::Of(*original);
        if (const Ref<CharController> fighter = original->GetComponent<CharController>())
            row = fighter->CurrentWeapon;
        isHero = original->tag == "Player";
        if (isHero && boxes) World::Instantiate(Template("kits/persistence"));

        const Ref<GameObject> stage = World::Instantiate(Template("lab/sheet_stage"));
        camera = stage->GetComponentInChildren<Camera>();
        label = stage->GetComponentInChildren<Text>();
        // The model alone: a whole fighter would need a level around it.
        model = World::Instantiate(&originalAnimator->Object(), stage->FindChild("Floor"));
        // Instantiated alone, the model loses the parents it had in the template. Their scale is
        // made up for by taking the world scale, and the height by taking its offset from the
        // template's root.
        model->SetLocalScale(originalAnimator->Object().WorldScale());
        model->SetLocalPosition({0, originalAnimator->Object().Position().y - original->Position().y, 0});
        model->SetLocalEulerAngles({0, 90 * Facing(), 0});
        for (const std::string& weapon : weapons) Equip(weapon);
    }

    // Needs the model, since the weapon hangs from its hand, and must run before ClipPaths, which
    // reads the changed table. A negative override keeps the fighter's row, and an empty clip
    // keeps the one already in the slot. With several weapons, the later ones win.
    void Equip(const std::string& weapon) {
        const Ref<GameObject> held =
            World::Instantiate(Template(weapon), model->FindDescendant("RightHandSocket"));
        const Ref<WeaponStyleOverride> style = held->GetComponentInChildren<WeaponStyleOverride>();
        if (!style) return;
        if (style->WeaponIDOverride >= 0) row = style->WeaponIDOverride;
        for (const auto& [slot, clip] : style->TableFor(ClipOverrides::Holder::Weapon)) {
            if (clip) clipsBySlot[slot] = clip;
        }
    }

    // A wanted name is tried as a clip file, then as a state of the Animator, and is otherwise
    // taken as the path of a single clip. Duplicates are dropped and the first place is kept, so
    // two states that share a clip give one run of cells.
    std::vector<std::string> ClipPaths() const {
        std::vector<std::string> paths;
        const auto add = [&](const std::string& path) {
            if (!Contains(paths, path)) paths.push_back(path);
        };
        const Ref<Animator> animator = model->GetComponent<Animator>();
        for (const std::string& name : wanted) {
            if (Content::Exists("clips", name)) {
                std::ranges::for_each(AnimationClip::ListFile(name), add);
            } else {
                // A state leads to its slot and from there to the table, so the clip of an
                // equipped weapon shows up here.
                add(animator->HasState(name) ? clipsBySlot.at(animator->SlotOf(name).Text()).Path() : name);
            }
        }
        if (wanted.empty()) {
            for (const Animator::Slot& slot : animator->Slots()) add(clipsBySlot.at(slot.name.Text()).Path());
        }
        return paths;
    }

    // Pose and label are set before the capture; the lines and boxes are drawn onto the captured
    // picture afterwards. The cell is placed around the screen's centre: facing right, its left
    // edge lies 0.41 of a cell to the left, and facing left 0.59, so the wider side is always in
    // front of the figure.
    Bitmap Cell(const AnimationClip& clip, size_t key) {
        const float time = clip.keys[key].start;
        poser.Apply(*model, clip, time, faceLeft && model->GetComponent<Animator>()->FacesViewer);

        // The figure stands behind the middle of its cell, to leave room for a blow.
        const Vec2 corner =
            glm::round(Picture::SIZE / 2.f - Vec2(0.5f - 0.09f * Facing(), 0.39f) * float(cellSize));
        // Only a clip's first key carries the path, which marks where each clip begins on the
        // sheet.
        label->text = key == 0 ? clip.path : "";
        label->Transform().SetAnchoredPosition(corner + Vec2(3, cellSize - 1));
        Bitmap picture = Rendering::CapturePicture();
        const float ground = ToPicture(model->Parent()->TransformPoint({0, -FEET_BELOW_CENTRE, -0.4f})).y;
        DrawFrame(picture, {0, ground}, {Picture::SIZE.x, ground}, GROUND);
        // A box appears only in the cell whose key starts at exactly the event's time.
        for (const AnimationEvent& event : clip.events) {
            if (boxes && event.time == time && event.message == "AttackEvent")
                DrawHitBox(picture, clip, event.intParameter);
        }
        // Drawn last, so that it covers the ground line and any box. The low edges lie one pixel
        // outside the crop and are cut off, so neighbouring cells are parted by a single line.
        DrawFrame(picture, corner - 1.f, corner + Vec2(cellSize - 1), BORDER);
        return picture.Cropped(static_cast<int>(corner.x), static_cast<int>(corner.y), cellSize, cellSize);
    }

    // An index outside the weapon's list draws nothing. For a hero, a superstrike box found for
    // the clip takes precedence over the list. The size counts as a half extent and only x is
    // mirrored: a box at x = 1 with size 0.5 spans -1.5 to -0.5 when facing left.
    void DrawHitBox(Bitmap& picture, const AnimationClip& clip, int attack) const {
        const std::vector<AttackCollision>& attacks = DataSet::attackCollisions.at(row);
        if (attack < 0 || attack >= std::ssize(attacks)) return;
        const AttackCollision box =
            isHero ? FighterClips::SuperstrikeBox(clip).value_or(attacks[attack]) : attacks[attack];
        const Vec3 centre = box.position * Vec3(Facing(), 1, 1);
        DrawFrame(picture, ToPicture(centre - box.size), ToPicture(centre + box.size), HIT_BOX);
    }

    Vec2 ToPicture(const Vec3& world) const { return Vec2(camera->WorldToScreenPoint(world)); }
    float Facing() const { return faceLeft ? -1 : 1; }

    std::string templatePath;
    std::string outFile;
    std::vector<std::string> wanted;
    std::vector<std::string> weapons;
    bool boxes = false;
    bool faceLeft = false;
    int columns = 8;
    int cellSize = 112;
    int zoom = 2;

    ClipTable clipsBySlot;
    // Which list of DataSet::attackCollisions applies: the fighter's current weapon, unless an
    // equipped one overrides it.
    int row = 0;
    bool isHero = false;
    Ref<GameObject> model;
    Ref<Camera> camera;
    Ref<Text> label;
    Poser poser;
};

const LabRegistration<SheetCommand> registration("sheet", "Pictures the poses of a figure's clips");

}  // namespace
