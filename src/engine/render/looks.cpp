#include "engine/render/looks.h"

#include <unordered_set>

#include "engine/render/model_renderer.h"
#include "engine/resources/content_node.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace {

class LookFinder final : ValueVisitor {
public:
    std::vector<Look> Find() {
        for (const GameObject* root : World::Roots()) waiting.push_back(root);
        while (!waiting.empty()) {
            const GameObject* object = waiting.back();
            waiting.pop_back();
            Walk(*object);
        }
        return std::move(looks);
    }

private:
    /// What the component being walked is, as far as its fields' materials are concerned.
    enum class Owner { Other, ModelRenderer, QuadRenderer };

    void Walk(const GameObject& object) {
        if (!walked.insert(&object).second) return;
        for (const Component* component : object.Components()) {
            const auto* renderer = dynamic_cast<const Renderer*>(component);
            owner = !renderer                                      ? Owner::Other
                    : dynamic_cast<const ModelRenderer*>(renderer) ? Owner::ModelRenderer
                                                                   : Owner::QuadRenderer;
            // Its usual material stands in for a blank one, and costs nothing to find.
            if (owner == Owner::QuadRenderer) Add(Geometry::Quads, renderer->GetMaterial());
            component->Type().Description().VisitValues(component, *this);
        }
        for (const GameObject* child : object.ChildView()) waiting.push_back(child);
    }

    void VisitLink(const Entity* target) override {
        const auto* object = dynamic_cast<const GameObject*>(target);
        if (const auto* component = dynamic_cast<const Component*>(target)) object = &component->Object();
        // The scene's own objects are walked from their roots.
        if (object && object->IsTemplate()) waiting.push_back(object);
    }

    void Visit(const void* value, const std::type_info& type) override {
        if (type == typeid(Template)) {
            if (const Ref<GameObject> root = static_cast<const Template*>(value)->GetIfLoaded())
                waiting.push_back(root.Get());
        } else if (type == typeid(Material) && owner != Owner::QuadRenderer) {
            // Besides models, materials are for the interface's pictures, a camera's filters and skies, all
            // drawn on quads.
            Add(owner == Owner::ModelRenderer ? Geometry::Mesh : Geometry::Quads,
                *static_cast<const Material*>(value));
        } else if (type == typeid(Asset<Model>) && owner == Owner::ModelRenderer) {
            try {
                Add(Geometry::Mesh, Model::NamedMaterial(static_cast<const Asset<Model>*>(value)->Path()));
            } catch (const ContentError&) {
                // Drawing it will say what is wrong.
            }
        }
    }

    void Add(Geometry geometry, const Material& material) {
        if (!material.Shader().Empty()) looks.push_back({geometry, material});
    }

    std::vector<const GameObject*> waiting;
    std::unordered_set<const GameObject*> walked;
    std::vector<Look> looks;
    Owner owner = Owner::Other;
};

}  // namespace

std::vector<Look> LooksInWorld() {
    return LookFinder().Find();
}
