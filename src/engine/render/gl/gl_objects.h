#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/model/mesh.h"

// Owners of OpenGL objects. They need an open Window, and may outlive it.

enum class TextureFormat {
    Color,
    /// Four floats a texel.
    Table,
    /// One smoothly filtered, repeating channel.
    Noise,
    Depth,
    /// Depth that is read by comparing.
    Shadow,
};

class GlObject {
public:
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    unsigned Id() const { return id; }

protected:
    GlObject() = default;
    ~GlObject() = default;

    unsigned id = 0;
};

class GlTexture : public GlObject {
public:
    GlTexture(TextureFormat format, int width, int height, const void* texels = nullptr);
    ~GlTexture();

    void SetSmooth(bool smooth) const;
    /// Takes the pixels of the bound framebuffer.
    void CopyFromFramebuffer() const;

    const int width;
    const int height;
};

class GlFramebuffer : public GlObject {
public:
    GlFramebuffer(std::initializer_list<const GlTexture*> colors, const GlTexture* depth);
    ~GlFramebuffer();

    /// Also sets the viewport to all of it.
    void Bind() const;
    /// Puts it in the middle of a viewport that is an odd number of `times` as wide and as high.
    void BindWithin(int times) const;
    /// Binds the window itself.
    static void BindWindow(int width, int height);
    /// Lets the driver start on what has been asked for.
    static void Flush();
    /// Waits until everything asked for has been drawn.
    static void Finish();
    Bitmap ReadPixels() const;

private:
    int width;
    int height;
};

struct IndexRange {
    int first = 0;
    int count = 0;
};

class GlMesh : public GlObject {
public:
    GlMesh(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices);
    ~GlMesh();

    void Upload(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices);
    void Draw(IndexRange range) const;

private:
    unsigned buffers[2]{};
    /// The driver keeps the indices in two bytes each whenever they fit.
    bool shortIndices = false;
};

/// The vertices of a DrawList, replaced as often as needed.
class GlQuads : public GlObject {
public:
    GlQuads();
    ~GlQuads();

    void Upload(std::span<const DrawList::Vertex> vertices);
    void Draw(int firstVertex, int vertexCount) const;

private:
    unsigned buffer = 0;
};
