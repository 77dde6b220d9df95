/*
 * Turns shader files into linked programs, keeps them for the life of the process and sets their
 * uniforms. Get looks a program up by fragment shader and geometry; on the first request the
 * constructor has ShaderSource assemble both texts, compiles and links them, and lists the active
 * uniforms. A ContentError thrown on the way ends in Get, which logs it and from then on returns
 * null for that pair. Uniform values go to the program in use, so Use must come before Set.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>

#include <sstream>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/phase.h"
#include "engine/platform/window.h"
#include "engine/render/gl/gl_objects.h"
#include "engine/resources/content_check.h"

namespace {

// Pattern positions are stored without a sign, from SURFACE_ORIGIN units before the model's origin. A surface
// whose outline is darker than FIGURE_OUTLINE counts as a figure.
constexpr const char* PRELUDE = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;
#define SURFACE_ORIGIN 64.0
#define FIGURE_OUTLINE 0.5
)";

/// A shader's text with its includes filled in. In the compiler's messages "2:14" is line 14 of files[2].
class ShaderSource {
public:
    explicit ShaderSource(const std::string& file) { Append(file); }

    /// Makes this vertex shader hand on the uniforms that the fragment shader has declared `relayed`.
    void Relay(const ShaderSource& fragment) {
        // Comes at the end of the text, so a vertex shader that calls Relay has to declare it
        // beforehand. With nothing relayed the function is still there, with an empty body.
        text +=
            fmt::format("{}void Relay() {{\n{}}}\n", fragment.relayDeclarations, fragment.relayStatements);
    }

    GLuint Compile(GLenum stage) const {
        const GLuint shader = glCreateShader(stage);
        const char* source = text.c_str();
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        GLint compiled = 0;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        if (compiled) return shader;

        char log[1024] = "";
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        glDeleteShader(shader);
        const std::string_view message(log);
        // A log that begins "2:14" names files[2]. Where it begins with no number, strtoul gives
        // 0, the shader's own file; the minimum keeps a stray number within the list.
        const size_t file = std::min<size_t>(std::strtoul(log, nullptr, 10), files.size() - 1);
        // The first line of the log is enough for the message; without a line break, substr takes
        // all of it.
        throw ContentError(fmt::format("{}: {}", files[file], message.substr(0, message.find('\n'))));
    }

private:
    void Append(const std::string& file) {
        constexpr std::string_view INCLUDE = "#include \"";
        // Takes in each file once per shader, which also ends the recursion when files include
        // each other.
        if (std::ranges::find(files, file) != files.end()) return;
        const size_t index = files.size();
        files.push_back(file);
        text += fmt::format("#line 1 {}\n", index);
        std::istringstream lines(Content::ReadFile(file));
        int number = 1;
        for (std::string line; std::getline(lines, line); ++number) {
            if (line.starts_with(INCLUDE)) {
                // The directive must start the line. From #include "engine/fog" this cuts the ten
                // characters after the opening quote and reads shaders/engine/fog.glsl.
                Append("shaders/" + line.substr(INCLUDE.size(), line.rfind('"') - INCLUDE.size()) + ".glsl");
                line = fmt::format("#line {} {}", number + 1, index);
            } else if (line.starts_with("relayed ")) {
                // The replacement takes two lines where the file has one, so the numbering is set
                // again.
                line = fmt::format("{}#line {} {}", Relayed(line), number + 1, index);
            }
            text += line + '\n';
        }
    }

    /// A software renderer reads a flat input several times as fast as a uniform.
    std::string Relayed(const std::string& line) {
        // For "relayed vec4 _Scale;" the vertex shader gets the uniform _Scale, an output
        // relayed_Scale and the assignment between them. The fragment shader gets the matching
        // input and a define, so that its code can go on saying _Scale.
        std::string keyword, type, name;
        std::istringstream(line.substr(0, line.find(';'))) >> keyword >> type >> name;
        relayDeclarations += fmt::format("uniform {0} {1};\nflat out {0} relayed{1};\n", type, name);
        relayStatements += fmt::format("relayed{0} = {0};\n", name);
        return fmt::format("flat in {0} relayed{1};\n#define {1} relayed{1}\n", type, name);
    }

    std::string text = PRELUDE;
    std::vector<std::string> files;
    std::string relayDeclarations;
    std::string relayStatements;
};

// Null for one that failed to compile, so that the failure is logged once. Never destroyed: at exit the
// window may be gone.
auto& programs = *new std::map<std::pair<uint64_t, Geometry>, std::unique_ptr<Program>>();
/// Whether anything has been compiled since the compiler was last let go of.
bool compiled = false;

// Once the frame that needed compiles is over.
const PhaseHook releaseCompiler(Phase::FrameBegin, Program::ReleaseCompiler);

// The vertex shader of models offers all that a fragment shader can ask for.
const ContentCheck shaderCheck("shaders", [] {
    // Compiling needs a context; a window that is already open is used as it is.
    Window::EnsureOffscreen();
    for (const std::string& shader : Content::ListFiles("shaders", ".frag"))
        Program::Get(Geometry::Mesh, shader);
});

}  // namespace

const Program* Program::Get(Geometry geometry, Name fragmentShader) {
    if (fragmentShader.Empty()) return nullptr;
    // The entry starts out null and remains so if the constructor throws, which is how a failure
    // is remembered. Entries are not removed, so a returned pointer stays valid.
    const auto [entry, isNew] = programs.try_emplace({fragmentShader.Hash(), geometry});
    std::unique_ptr<Program>& kept = entry->second;
    if (isNew) {
        // Set before the attempt, since a failed compile has used the compiler too.
        compiled = true;
        try {
            kept.reset(new Program(geometry, fragmentShader));
        } catch (const ContentError& error) {
            Log::Error("Shader '{}' cannot be used: {}", fragmentShader.View(), error.what());
        }
    }
    return kept.get();
}

void Program::ReleaseCompiler() {
    // The exchange clears the flag, so frames without a compile cost no driver call. OpenGL brings
    // the compiler back by itself when it is next needed.
    if (std::exchange(compiled, false) && Window::IsOpen()) glReleaseShaderCompiler();
}

int Program::Kept() {
    return static_cast<int>(
        std::ranges::count_if(programs, [](const auto& entry) { return entry.second != nullptr; }));
}

Program::~Program() {
    if (Window::IsOpen()) glDeleteProgram(id);
}

Program::Program(Geometry geometry, Name fragmentShader) {
    const ShaderSource fragment("shaders/" + fragmentShader.Text() + ".frag");
    ShaderSource vertex(geometry == Geometry::Quads ? "shaders/engine/quad.vert"
                                                    : "shaders/engine/mesh.vert");
    // The fragment shader has to be read first, as its text decides what is relayed, and the
    // vertex shader can be compiled only once that is added.
    vertex.Relay(fragment);
    const GLuint shaders[] = {fragment.Compile(GL_FRAGMENT_SHADER), vertex.Compile(GL_VERTEX_SHADER)};
    id = glCreateProgram();
    for (GLuint shader : shaders) {
        glAttachShader(id, shader);
        // Only marks the shader while it is attached; it goes away when it is detached below or
        // the program is deleted.
        glDeleteShader(shader);
    }
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = "";
        glGetProgramInfoLog(id, sizeof(log), nullptr, log);
        // The destructor does not run for an object whose constructor throws, so the program is
        // deleted here.
        glDeleteProgram(id);
        throw ContentError(log);
    }
    for (GLuint shader : shaders) glDetachShader(id, shader);
    ListUniforms();
}

void Program::ListUniforms() {
    // glUniform1i below writes to the program in use. This one is still in use when the
    // constructor returns.
    Use();
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        char text[128] = "";
        GLint size = 0;
        GLenum type = 0;
        // Only uniforms that survived linking are listed. An array appears under its name followed
        // by [0].
        glGetActiveUniform(id, i, sizeof(text), nullptr, &size, &type, text);
        const std::string_view name(text);
        const bool sampler = type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW;
        // Samplers are numbered in the order of listing, and the rest get -1: a sampler, a float
        // and another sampler receive 0, -1 and 1.
        uniforms.push_back({name, glGetUniformLocation(id, text), type, sampler ? nextUnit++ : -1});
        if (sampler) glUniform1i(uniforms.back().location, uniforms.back().textureUnit);
    }
}

void Program::Use() const {
    glUseProgram(id);
}

const Program::Uniform* Program::Find(Name uniform) const {
    const auto found = std::ranges::find(uniforms, uniform, &Uniform::name);
    return found != uniforms.end() ? &*found : nullptr;
}

// Takes as many components as the uniform has. An int is cut towards zero, so 2.9 becomes 2; a
// uniform that is absent or of another type is left alone, so callers may offer values that a
// shader does not use.
void Program::Set(Name uniform, const Vec4& value) const {
    const Uniform* found = Find(uniform);
    if (!found) return;
    switch (found->type) {
        case GL_INT: return glUniform1i(found->location, static_cast<GLint>(value.x));
        case GL_FLOAT: return glUniform1f(found->location, value.x);
        case GL_FLOAT_VEC2: return glUniform2fv(found->location, 1, &value.x);
        case GL_FLOAT_VEC3: return glUniform3fv(found->location, 1, &value.x);
        case GL_FLOAT_VEC4: return glUniform4fv(found->location, 1, &value.x);
    }
}

void Program::Set(Name uniform, const Mat4& value) const {
    // glm stores matrices by column, as OpenGL expects, so nothing is transposed.
    if (const Uniform* found = Find(uniform)) glUniformMatrix4fv(found->location, 1, GL_FALSE, &value[0].x);
}

void Program::Set(Name uniform, const glm::mat3& value) const {
    if (const Uniform* found = Find(uniform)) glUniformMatrix3fv(found->location, 1, GL_FALSE, &value[0].x);
}

void Program::Set(Name uniform, const GlTexture& texture) const {
    const Uniform* found = Find(uniform);
    if (!found || found->textureUnit < 0) return;
    // The sampler's unit was fixed when the uniforms were listed, so binding is all that remains.
    // Programs share the units: a texture set for one is replaced when another sets its own on the
    // same number.
    glActiveTexture(GL_TEXTURE0 + found->textureUnit);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
}
