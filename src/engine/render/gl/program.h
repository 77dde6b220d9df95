#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/name.h"

class GlTexture;

/// What is being drawn, which decides the vertex shader.
enum class Geometry { Quads, Mesh };

/// A linked pair of shaders. Setting a uniform that it does not have does nothing.
class Program {
public:
    struct Uniform {
        Name name;
        int location;
        unsigned type;
        /// Negative unless it is a sampler.
        int textureUnit;
    };

    /// Compiled on first use and kept for good: there are a few dozen, and one made again would cost the
    /// driver its long first draw again. Null when compiling fails, which is logged once.
    static const Program* Get(Geometry geometry, Name fragmentShader);
    /// How many are compiled and kept.
    static int Kept();
    /// The compiler keeps tables of its built-in functions, several MiB of them, from one compile to the
    /// next. This lets them go if anything has been compiled since they were last let go; building them
    /// again takes the next compile a couple of milliseconds.
    static void ReleaseCompiler();

    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;
    bool Has(Name uniform) const { return Find(uniform) != nullptr; }
    std::span<const Uniform> Uniforms() const { return uniforms; }

    /// Takes as many of the numbers as the uniform holds.
    void Set(Name uniform, const Vec4& value) const;
    void Set(Name uniform, const Vec3& value) const { Set(uniform, Vec4(value, 0)); }
    void Set(Name uniform, const Vec2& value) const { Set(uniform, Vec4(value, 0, 0)); }
    void Set(Name uniform, float value) const { Set(uniform, Vec4(value)); }
    void Set(Name uniform, const Color& value) const { Set(uniform, value.ToVec4()); }
    void Set(Name uniform, const Mat4& value) const;
    void Set(Name uniform, const glm::mat3& value) const;

    void Set(Name uniform, const GlTexture& texture) const;

private:
    Program(Geometry geometry, Name fragmentShader);

    void ListUniforms();
    const Uniform* Find(Name uniform) const;

    unsigned id = 0;
    std::vector<Uniform> uniforms;
};
