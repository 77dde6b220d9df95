/*
 * Sets out models and templates in rows on a lawn and moves the main camera to look at them. Open
 * turns the subject list into paths, makes and measures an exhibit for each, and hands every full
 * row to PlaceRow, whose result tells where the next row starts. The camera is moved last, because
 * its place depends on the depth of all rows.
 */
#include "lab/showroom.h"

#include <sstream>

#include "engine/animation/animator.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/model_renderer.h"
#include "engine/resources/content.h"

namespace {

constexpr float GAP = 0.4f;
constexpr float ROW_WIDTH = 19;

// Tries each name as a template first, then as a folder. The added slash keeps "models/tree" from
// matching "models/trees/oak".
std::vector<std::string> ListSubjects(const std::string& subjects) {
    std::vector<std::string> paths;
    std::istringstream list(subjects);
    for (std::string name; std::getline(list, name, ',');) {
        // If the count hasn't grown by the end, the name matched nothing.
        const size_t known = paths.size();
        if (Template::Exists(name)) {
            paths.push_back(name);
            continue;
        }
        for (const std::string& model : Content::List("models"))
            if (model.starts_with(name + "/")) paths.push_back(model);
        if (paths.size() == known)
            throw std::runtime_error("there is no scene, template, model or folder of models '" + name + "'");
    }
    return paths;
}

struct Exhibit {
    Ref<GameObject> object;
    Bounds bounds;
};

/// Behaviour expects a level round it.
void KeepOnlyLooks(GameObject& object) {
    for (const Ref<Component>& component : object.GetComponentsInChildren<Component>(Search::IncludeInactive))
        if (!component.As<Renderer>() && !component.As<Light>() && !component.As<Animator>())
            component->SetEnabled(false);
}

Exhibit MakeExhibit(const std::string& path, float yaw) {
    const Ref<GameObject> object = World::Instantiate(Template(path));
    KeepOnlyLooks(*object);
    // Measured at the origin and before it gets a parent, so the bounds are offsets from the
    // object's own position.
    object->SetLocalPosition(Vec3(0));
    object->SetLocalRotation(Euler(0, yaw, 0) * object->LocalRotation());
    // Starting from a small box gives an exhibit without model renderers, such as a lone light,
    // some room in the row.
    Bounds bounds = Bounds::Around({0, 0.25f, 0}, Vec3(0.5f));
    for (const Ref<ModelRenderer>& renderer : object->GetComponentsInChildren<ModelRenderer>())
        bounds.Encapsulate(renderer->WorldBounds());
    return {object, bounds};
}

/// Stands exhibits side by side at one depth, and says how far behind it the next row can be seen.
float PlaceRow(std::span<const Exhibit> row, float width, float z, Ref<GameObject> lawn) {
    constexpr float DEPTH_PER_HEIGHT = 2.5f;
    float x = -width / 2, needed = 0;
    for (const auto& [object, bounds] : row) {
        object->SetParent(lawn, Keep::LocalPose);
        // Puts the left edge half a gap into its slot and the near edge at z. With x at -3 and
        // min.x at -0.5, the object goes to -2.3 and its edge to -2.8. What reaches below the
        // ground is raised; what floats stays up.
        object->SetLocalPosition(
            {x + GAP / 2 - bounds.min.x, std::max(-bounds.min.y, 0.f), z - bounds.min.z});
        x += bounds.Size().x + GAP;
        // An exhibit 1 deep and 2 high needs 1 + 2 * 2.5 = 6; the neediest one decides for the
        // row.
        needed = std::max(needed, bounds.Size().z + bounds.Size().y * DEPTH_PER_HEIGHT);
    }
    return needed;
}

}  // namespace

void Showroom::Open(const std::string& subjects) const {
    const Ref<GameObject> room = World::Instantiate(Template("lab/showroom"));
    const Ref<GameObject> lawn = room->FindChild("Lawn");
    World::Instantiate(Template(mood), lawn)->GetComponentInChildren<Atmosphere>()->Fog = Colors::Clear;

    std::vector<Exhibit> row;
    float width = 0, z = 0;
    for (const std::string& path : ListSubjects(subjects)) {
        const Exhibit exhibit = MakeExhibit(path, yaw);
        const float needed = exhibit.bounds.Size().x + GAP;
        // Exhibits 2.6 wide take 3 each with the gap, so six fit in 19 and the seventh starts a
        // new row. One wider than the limit still gets a row to itself.
        if (!row.empty() && width + needed > ROW_WIDTH)
            z += PlaceRow(std::exchange(row, {}), std::exchange(width, 0), z, lawn);
        row.push_back(exhibit);
        width += needed;
    }
    z += PlaceRow(row, width, z, lawn);

    const Ref<Camera> camera = Camera::Main();
    const Vec3 middle = lawn->TransformPoint({0, 0, z / 2});
    camera->Object().SetLocalPosition(camera->Object().LocalPosition() + middle);
    // Only ever widens the view.
    camera->Size = std::max(camera->Size, middle.y + GAP);
}
