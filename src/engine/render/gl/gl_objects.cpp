/*
 * Wraps textures, framebuffers and vertex buffers so that each OpenGL object lives as long as its
 * C++ owner. Constructors create and configure the objects, which takes a current context;
 * destructors delete them only while the window is open. Many calls here act on whatever is bound,
 * so the order of binding matters throughout, and most methods leave their object bound. GlMesh
 * draws indexed triangles and GlQuads the plain ones of a DrawList.
 */
#include "engine/render/gl/gl_objects.h"

#include <GLES3/gl3.h>

#include <limits>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/window.h"

namespace {

struct FormatInfo {
    GLint stored;
    GLenum channels;
    GLenum type;
};

// By TextureFormat.
constexpr FormatInfo FORMATS[] = {
    {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
    {GL_RGBA32F, GL_RGBA, GL_FLOAT},
    {GL_R8, GL_RED, GL_UNSIGNED_BYTE},
    {GL_DEPTH_COMPONENT32F, GL_DEPTH_COMPONENT, GL_FLOAT},
    {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT},
};

/// Textures are set up on a unit that no shader uses, so that doing so disturbs no draw call.
void BindForChange(GLuint texture) {
    // OpenGL ES 3 promises a fragment shader at least 16 units, so 15 is the last one sure to
    // exist. Program hands out units from 0 upwards.
    constexpr int SPARE_UNIT = 15;
    glActiveTexture(GL_TEXTURE0 + SPARE_UNIT);
    glBindTexture(GL_TEXTURE_2D, texture);
}

// Records the layout in the bound vertex array, together with the buffer bound to GL_ARRAY_BUFFER
// at this moment; both must be bound first. Normalized bytes reach the shader as fractions, so an
// unsigned 255 becomes 1.0.
void SetAttribute(GLuint location, int components, GLenum type, bool normalized, size_t stride,
                  size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, normalized, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

GlTexture::GlTexture(TextureFormat format, int width, int height, const void* texels)
    : width(width), height(height) {
    const FormatInfo& info = FORMATS[static_cast<int>(format)];
    glGenTextures(1, &id);
    // This also binds the texture for the calls below. The filter has to be set in any case: the
    // default one expects mipmaps, and without them the texture would be incomplete.
    SetSmooth(format == TextureFormat::Noise);
    // With null texels the storage is allocated but its contents are undefined until something is
    // drawn or copied into it.
    glTexImage2D(GL_TEXTURE_2D, 0, info.stored, width, height, 0, info.channels, info.type, texels);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, format == TextureFormat::Noise ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // The comparison stays at its default, GL_LEQUAL: against a stored depth of 0.5, a reference
    // of 0.4 gives 1 and one of 0.6 gives 0.
    if (format == TextureFormat::Shadow)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

GlTexture::~GlTexture() {
    // Without a window there is no context to call into.
    if (Window::IsOpen()) glDeleteTextures(1, &id);
}

void GlTexture::SetSmooth(bool smooth) const {
    BindForChange(id);
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, smooth ? GL_LINEAR : GL_NEAREST);
}

void GlTexture::CopyFromFramebuffer() const {
    BindForChange(id);
    // Reads from the framebuffer's bottom left corner and fills the storage that the constructor
    // allocated, whose size does not change.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
}

GlFramebuffer::GlFramebuffer(std::initializer_list<const GlTexture*> colors, const GlTexture* depth) {
    // Without a depth texture there must be at least one colour. This texture's size becomes the
    // size of the viewport and of ReadPixels.
    const GlTexture* any = depth ? depth : *colors.begin();
    width = any->width;
    height = any->height;
    glGenFramebuffers(1, &id);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    std::vector<GLenum> attachments;
    for (const GlTexture* color : colors) {
        // The size is read before the new entry is added, so the first colour gets attachment 0,
        // the second attachment 1.
        attachments.push_back(GL_COLOR_ATTACHMENT0 + static_cast<GLenum>(attachments.size()));
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachments.back(), GL_TEXTURE_2D, color->Id(), 0);
    }
    if (depth) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth->Id(), 0);
    // A target with depth alone has no colour to write or read, and says so for both.
    if (attachments.empty()) attachments.push_back(GL_NONE);
    // Unless told otherwise, a framebuffer object writes to attachment 0 only.
    glDrawBuffers(static_cast<GLsizei>(attachments.size()), attachments.data());
    glReadBuffer(attachments.front());
    // The failure is logged and the object stays usable by its callers, who get no other sign of
    // it.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("The graphics driver cannot draw into a texture of {} × {}", width, height);
}

GlFramebuffer::~GlFramebuffer() {
    if (Window::IsOpen()) glDeleteFramebuffers(1, &id);
}

void GlFramebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glViewport(0, 0, width, height);
}

void GlFramebuffer::BindWithin(int times) const {
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    // For a width of 100 and 3 times, the viewport starts at -100 and is 300 wide, so the
    // framebuffer covers its middle third. An odd number keeps times - 1 even and the halving
    // exact.
    glViewport(-width * (times - 1) / 2, -height * (times - 1) / 2, width * times, height * times);
}

void GlFramebuffer::BindWindow(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

void GlFramebuffer::Flush() {
    glFlush();
}

void GlFramebuffer::Finish() {
    glFinish();
}

// Waits for the drawing to finish, and leaves this framebuffer and its viewport bound. OpenGL
// delivers the bottom row first.
Bitmap GlFramebuffer::ReadPixels() const {
    Bind();
    Bitmap bitmap(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

GlMesh::GlMesh(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices) {
    glGenVertexArrays(1, &id);
    glGenBuffers(2, buffers);
    // Must come before the attributes: it leaves the vertex array and the vertex buffer bound, and
    // SetAttribute records both.
    Upload(vertices, indices);

    constexpr size_t STRIDE = sizeof(MeshVertex);
    SetAttribute(0, 3, GL_FLOAT, false, STRIDE, offsetof(MeshVertex, position));
    SetAttribute(1, 4, GL_UNSIGNED_BYTE, true, STRIDE, offsetof(MeshVertex, color));
    SetAttribute(2, 2, GL_FLOAT, false, STRIDE, offsetof(MeshVertex, surface));
    SetAttribute(3, 4, GL_BYTE, true, STRIDE, offsetof(MeshVertex, normal));
    // Not normalized, so a byte of 5 arrives as 5.0 and can serve as a number rather than a
    // fraction.
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, false, STRIDE, offsetof(MeshVertex, bone));
}

GlMesh::~GlMesh() {
    if (!Window::IsOpen()) return;
    glDeleteVertexArrays(1, &id);
    glDeleteBuffers(2, buffers);
}

void GlMesh::Upload(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices) {
    // The vertex array remembers the index buffer bound while it is bound itself. In the other
    // order, the index buffer would be attached to whichever mesh was bound before.
    glBindVertexArray(id);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    // Indices count from 0, so 65536 vertices still fit, the highest index being 65535; one vertex
    // more needs four bytes.
    shortIndices = vertices.size() <= std::numeric_limits<uint16_t>::max() + size_t{1};
    if (shortIndices) {
        // Kept from one upload to the next: posed figures are uploaded every frame.
        static std::vector<uint16_t> narrow;
        // Each index must be below the number of vertices, or it would be cut to 16 bits here.
        // glBufferData copies the data before it returns, so the next mesh may reuse the vector.
        narrow.assign(indices.begin(), indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(narrow).size_bytes()),
                     narrow.data(), GL_STATIC_DRAW);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                     GL_STATIC_DRAW);
    }
}

void GlMesh::Draw(IndexRange range) const {
    glBindVertexArray(id);
    const size_t indexSize = shortIndices ? sizeof(uint16_t) : sizeof(uint32_t);
    // OpenGL takes the start as a byte offset: index 6 lies at byte 12 with short indices and at
    // byte 24 with long ones.
    glDrawElements(GL_TRIANGLES, range.count, shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(range.first * indexSize));
}

GlQuads::GlQuads() {
    using Vertex = DrawList::Vertex;
    glGenVertexArrays(1, &id);
    glBindVertexArray(id);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    SetAttribute(0, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(2, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, uv));
}

GlQuads::~GlQuads() {
    if (!Window::IsOpen()) return;
    glDeleteVertexArrays(1, &id);
    glDeleteBuffers(1, &buffer);
}

void GlQuads::Upload(std::span<const DrawList::Vertex> vertices) {
    // The vertex array need not be bound, since the GL_ARRAY_BUFFER binding is not part of it and
    // the attributes already refer to this buffer by name.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Replaces the whole contents, so the runs drawn afterwards must come from the same DrawList
    // as these vertices.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);
}

void GlQuads::Draw(int firstVertex, int vertexCount) const {
    glBindVertexArray(id);
    glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
}
