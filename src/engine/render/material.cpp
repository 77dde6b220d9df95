/*
 * Reads materials and looks up their settings through layers. A material holds only what is set on
 * it; a search begins there and goes on to its base or, when none is named, its fallback, until a
 * layer has an answer. Load folds a file and its chain of bases into one material, while a
 * material read from a node keeps the file as its base and its own changes on top.
 */
#include "engine/render/material.h"

#include "engine/render/sprite.h"
#include "engine/resources/content_check.h"
#include "engine/resources/read.h"

namespace {

constexpr int MAX_BASES = 8;

const ContentCheck materialCheck("materials", [] { LoadEvery<Material>("materials"); });

// One plain number fills all four places. In a list the missing ones are 0 and the last is 1:
// [0.5, 0.2] gives (0.5, 0.2, 0, 1).
Vec4 ReadNumbers(const ContentNode& node) {
    if (node.IsScalar())
        return node.Text().starts_with('#') ? ReadAs<Color>(node).ToVec4() : Vec4(ReadAs<float>(node));
    if (node.Items().size() > 4) node.Fail("expected at most four numbers");
    Vec4 value(0, 0, 0, 1);
    for (size_t i = 0; i < node.Items().size(); ++i) Read(node.Items()[i], value[static_cast<int>(i)]);
    return value;
}

}  // namespace

std::shared_ptr<const Material> Material::Load(const std::string& path) {
    const ContentNode& node = Content::Load("materials", path);
    auto material = std::make_shared<Material>();
    material->ReadFile(node, 0);
    if (material->shader.Empty()) node.Fail("expected a 'shader' or a 'base'");
    return material;
}

// Circles are noticed by depth alone: the ninth base in a chain fails, whether or not it repeats.
void Material::ReadFile(const ContentNode& node, int depth) {
    if (depth > MAX_BASES) node.Fail("this material is its own base");
    // The base goes first, so that this file's settings overwrite it.
    if (node["base"]) ReadFile(Content::Load("materials", node["base"].Text()), depth + 1);
    ReadSettings(node);
}

void Material::ReadSettings(const ContentNode& node) {
    for (const ContentNode& entry : node.Entries()) {
        const std::string& key = entry.Key();
        if (key == "shader") {
            Read(entry, shader);
            if (!Content::Locate("shaders/" + entry.Text() + ".frag"))
                entry.Fail("no such shader: " + entry.Text());
        } else if (key == "blend") {
            Read(entry, blend);
        } else if (key == "depthTest") {
            Read(entry, depthTested);
        } else if (key == "twoSided") {
            Read(entry, twoSided);
        } else if (key == "tag") {
            Read(entry, tag);
        } else if (key.starts_with('_')) {
            // Text that begins with a letter names a sprite; "#..." and "-1" are numbers. The cast
            // is needed because isalpha is undefined for a negative char.
            const bool namesSprite =
                entry.IsScalar() && std::isalpha(static_cast<unsigned char>(entry.Text()[0]));
            if (namesSprite)
                Read(entry, Own(key).sprite);
            else
                Own(key).value = ReadNumbers(entry);
        } else if (key != "base") {
            entry.Fail("unknown key '" + key + "'; a material's parameters start with an underscore");
        }
    }
}

// A bare path wipes whatever was set before. A map without a `base` changes only what it names and
// keeps the rest.
void Read(const ContentNode& node, Material& material) {
    if (!node.IsMap()) {
        material = Material();
        return Read(node, material.base);
    }
    if (node["base"]) Read(node["base"], material);
    material.ReadSettings(node);
}

// A fallback does not count as something set.
bool Material::IsBlank() const {
    return !*this && parameters.empty() && !blend && !depthTested && !twoSided && !tag;
}

// A named base hides the fallback entirely, even for settings the base lacks. The fallback is not
// owned and must outlive its use here.
const Material* Material::Underlying() const {
    return base ? base.Get() : fallback;
}

const Material::Parameter* Material::Find(Name parameter) const {
    for (const Material* layer = this; layer; layer = layer->Underlying())
        for (const Parameter& candidate : layer->parameters)
            if (candidate.name == parameter) return &candidate;
    return nullptr;
}

// A parameter new to this layer hides the whole one beneath, value and sprite alike. The reference
// holds only until another parameter is added.
Material::Parameter& Material::Own(Name parameter) {
    const auto found = std::ranges::find(parameters, parameter, &Parameter::name);
    return found != parameters.end() ? *found : parameters.emplace_back(Parameter{parameter});
}

Vec4 Material::GetVector(Name parameter) const {
    const Parameter* found = Find(parameter);
    return found ? found->value : Vec4(0);
}

Color Material::GetColor(Name parameter) const {
    const Vec4 value = GetVector(parameter);
    return {value.r, value.g, value.b, value.a};
}

const Sprite* Material::GetSprite(Name parameter) const {
    const Parameter* found = Find(parameter);
    return found ? found->sprite.Get() : nullptr;
}

// A layer that says false ends the search just as one that says true; only an unset one passes it
// on.
template <class T>
T Material::Setting(std::optional<T> Material::*setting, T usual) const {
    for (const Material* layer = this; layer; layer = layer->Underlying())
        if (layer->*setting) return *(layer->*setting);
    return usual;
}

Name Material::Shader() const {
    const Material* underlying = Underlying();
    return shader.Empty() && underlying ? underlying->Shader() : shader;
}

Blend Material::Blending() const {
    return Setting(&Material::blend, Blend::Alpha);
}

bool Material::DepthTested() const {
    return Setting(&Material::depthTested, true);
}

bool Material::TwoSided() const {
    return Setting(&Material::twoSided, false);
}

// Tags do not add up: the nearest layer that sets one decides.
bool Material::HasTag(Name wanted) const {
    return Setting(&Material::tag, Name()) == wanted;
}
