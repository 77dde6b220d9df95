/*
 * Gathers the materials that the world can come to show, each with its pass and geometry.
 * LookFinder takes objects off a stack that starts with the world's roots. For each component it
 * first adds the looks known from its kind, then visits its described fields, where links and
 * names put further templates on the stack. Components that are neither camera, atmosphere nor
 * renderer are offered to the registered sources. Find sifts the result at the very end.
 */
#include "engine/render/looks.h"

#include <set>
#include <unordered_set>

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/projector.h"
#include "engine/resources/content_node.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace {

// A static inside a function exists from the first call on, so a LookSource in another source file
// can register during start-up, whatever order those files are initialised in.
std::vector<LookSource::Add>& Sources() {
    static std::vector<LookSource::Add> sources;
    return sources;
}

/// Blank materials and repeated states are sifted out at the end.
void AddTo(std::vector<Look>& looks, Pass pass, Geometry geometry, const Material& material) {
    looks.push_back({pass, geometry, material});
}

class LookFinder final : ValueVisitor {
public:
    // Moves the result out, so a finder serves for one search.
    std::vector<Look> Find() {
        for (const GameObject* root : World::Roots()) waiting.push_back(root);
        while (!waiting.empty()) {
            const GameObject* object = waiting.back();
            waiting.pop_back();
            Walk(*object);
        }
        // Looks that differ only in parameters, or in being two-sided, count as one, and the first
        // one met stays.
        std::set<std::tuple<Pass, Geometry, uint64_t, Blend, bool>> states;
        std::erase_if(looks, [&](const Look& look) {
            const Material& material = look.material;
            return material.Shader().Empty() ||
                   !states
                        .emplace(look.pass, look.geometry, material.Shader().Hash(), material.Blending(),
                                 material.DepthTested())
                        .second;
        });
        return std::move(looks);
    }

private:
    void Walk(const GameObject& object) {
        // An object can be queued more than once, and templates can name each other in a circle;
        // without this the walk would not end.
        if (!walked.insert(&object).second) return;
        // This and `modelRenderer` are read by the Visit calls below, so they must be set before
        // the fields are visited.
        inTemplate = object.IsTemplate();
        for (const Component* component : object.Components()) {
            modelRenderer = dynamic_cast<const ModelRenderer*>(component) != nullptr;
            AddOwnLooks(*component);
            component->Type().Description().VisitValues(component, *this);
        }
        for (const GameObject* child : object.ChildView()) waiting.push_back(child);
    }

    // The kinds are tried in turn and the first match ends it, so a source is not asked about a
    // renderer.
    void AddOwnLooks(const Component& component) {
        if (const auto* camera = dynamic_cast<const Camera*>(&component)) {
            AddTo(looks, Pass::Picture, Geometry::Quads, camera->Effect);
            AddTo(looks, Pass::Screen, Geometry::Quads, camera->ScreenMaterial);
            AddTo(looks, Pass::World, Geometry::Mesh, camera->Replacement);
        } else if (const auto* atmosphere = dynamic_cast<const Atmosphere*>(&component)) {
            AddTo(looks, Pass::World, Geometry::Quads, atmosphere->Sky);
        } else if (const auto* renderer = dynamic_cast<const Renderer*>(&component)) {
            // A model's material is met among its fields: asking for it could build the model.
            if (!modelRenderer)
                AddTo(looks, dynamic_cast<const Projector*>(renderer) ? Pass::Decal : Pass::World,
                      Geometry::Quads, renderer->GetMaterial());
        } else {
            for (LookSource::Add add : Sources()) add(component, looks);
        }
    }

    // A link to a component stands for the object it sits on. A null target stays null through
    // both casts and adds nothing.
    void VisitLink(const Entity* target) override {
        const auto* object = dynamic_cast<const GameObject*>(target);
        if (const auto* component = dynamic_cast<const Component*>(target)) object = &component->Object();
        // The scene's own objects are walked from their roots.
        if (object && object->IsTemplate()) waiting.push_back(object);
    }

    void Visit(const void* value, const std::type_info& type) override {
        if (type == typeid(Template)) {
            const Template& named = *static_cast<const Template*>(value);
            if (const Ref<GameObject> root = inTemplate ? named.GetIfLoaded() : named.Get())
                waiting.push_back(root.Get());
        } else if (!modelRenderer) {
            // Other materials in fields may be meant for anything: only their owners know.
        } else if (type == typeid(Material)) {
            AddTo(looks, Pass::World, Geometry::Mesh, *static_cast<const Material*>(value));
        } else if (type == typeid(Asset<Model>)) {
            // A failure costs only this look; the walk goes on.
            try {
                AddTo(looks, Pass::World, Geometry::Mesh,
                      Model::NamedMaterial(static_cast<const Asset<Model>*>(value)->Path()));
            } catch (const ContentError&) {
                // Drawing it will say what is wrong.
            }
        }
    }

    // A stack in place of recursion, so deep nesting does not deepen the calls.
    std::vector<const GameObject*> waiting;
    std::unordered_set<const GameObject*> walked;
    std::vector<Look> looks;
    bool modelRenderer = false;
    bool inTemplate = false;
};

}  // namespace

LookSource::LookSource(Add add) {
    Sources().push_back(add);
}

std::vector<Look> LooksInWorld() {
    return LookFinder().Find();
}
