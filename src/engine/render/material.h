#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/name.h"
#include "engine/base/named_enum.h"
#include "engine/resources/asset.h"

class ContentNode;
class Sprite;

NAMED_ENUM(Blend, Opaque, Alpha, Add, Multiply);

/// A shader and its named parameters ("_Color").
///
/// It is a value: a file of content/materials, plus whatever has been set on this copy. So a change never
/// reaches another object, and "taking one's own copy" is free. To go on changing a renderer's material, keep
/// the renderer.
class Material {
public:
    Material() = default;
    explicit Material(std::string path) : base(std::move(path)) {}

    static std::shared_ptr<const Material> Load(const std::string& path);

    /// Whether it names a file or a shader.
    explicit operator bool() const { return base || !shader.Empty(); }
    const std::string& Path() const { return base.Path(); }
    /// Whether it names nothing and has nothing set.
    bool IsBlank() const;

    // A parameter that is set nowhere reads 0.
    bool Has(Name parameter) const { return Find(parameter) != nullptr; }
    float GetFloat(Name parameter) const { return GetVector(parameter).x; }
    Vec4 GetVector(Name parameter) const;
    Color GetColor(Name parameter) const;
    const Sprite* GetSprite(Name parameter) const;
    void SetFloat(Name parameter, float value) { SetVector(parameter, Vec4(value)); }
    void SetVector(Name parameter, const Vec4& value) { Own(parameter).value = value; }
    void SetColor(Name parameter, const Color& value) { SetVector(parameter, value.ToVec4()); }
    void SetSprite(Name parameter, const Asset<Sprite>& sprite) { Own(parameter).sprite = sprite; }

    /// Under content/shaders; empty when the file could not be loaded.
    Name Shader() const;
    Blend Blending() const;
    /// Whether nearer things hide it.
    bool DepthTested() const;
    bool TwoSided() const;
    bool HasTag(Name wanted) const;

    /// What stands in for the file while none is named: a renderer's usual material.
    void SetFallback(const Material* usual) { fallback = usual; }

    /// A path, or a map of changes with an optional `base`.
    friend void Read(const ContentNode& node, Material& material);

private:
    struct Parameter {
        Name name;
        Vec4 value;
        Asset<Sprite> sprite;
    };

    const Material* Underlying() const;
    const Parameter* Find(Name parameter) const;
    Parameter& Own(Name parameter);
    void ReadFile(const ContentNode& node, int depth);
    void ReadSettings(const ContentNode& node);
    template <class T>
    T Setting(std::optional<T> Material::*setting, T usual) const;

    Asset<Material> base;
    const Material* fallback = nullptr;
    Name shader;
    std::optional<Blend> blend;
    std::optional<bool> depthTested;
    std::optional<bool> twoSided;
    std::optional<Name> tag;
    std::vector<Parameter> parameters;
};
