#pragma once

class ContentNode;
struct Mesh;
struct Palette;

/// Fills an empty mesh from a model's definition. Throws a ContentError.
void BuildMesh(const ContentNode& model, const Palette& overrides, Mesh& mesh);
