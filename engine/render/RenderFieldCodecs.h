#pragma once
// How render values read from and write to data files.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PropertySheet.h"
#include "engine/render/Rect.h"
#include "engine/render/Shader.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/FieldContext.h"

namespace Engine {

// Rectangles are [x, y, width, height].
template <>
struct FieldCodec<Rect> : PlainCopy<Rect> {
    static void Read(const Json& j, Rect& out, ReadContext& ctx);
    static Json Write(const Rect& v, WriteContext& ctx);
};

// A shader property by its name.
template <>
struct FieldCodec<ShaderProperty> : PlainCopy<ShaderProperty> {
    static void Read(const Json& j, ShaderProperty& out, ReadContext& ctx);
    static Json Write(const ShaderProperty& v, WriteContext& ctx);
};

// Material values by property name:
//   {"colors": {"_BaseColor": "#2A7FBF"}, "floats": {"_Gloss": 0.2},
//    "vectors": {"_Wind": [1, 0, 0, 0]}, "textures": {"_MainTex": "Atlas"}}
// (textures are Texture data assets by name).
template <>
struct FieldCodec<PropertySheet> : PlainCopy<PropertySheet> {
    static void Read(const Json& j, PropertySheet& out, ReadContext& ctx);
    static Json Write(const PropertySheet& v, WriteContext& ctx);
};

// Meshes in data are the built-in shapes by name ("Cube", "Sphere", ...) or the models of
// assets/meshes by file name (MeshLibrary); meshes built at run time are written by name only.
template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
    static void Read(const Json& j, std::shared_ptr<Mesh>& out, ReadContext& ctx);
    static Json Write(const std::shared_ptr<Mesh>& v, WriteContext& ctx);
    static void Copy(const std::shared_ptr<Mesh>& source, std::shared_ptr<Mesh>& target, CopyContext&) { target = source; }
};

// A number, or {"min": a, "max": b} for a random value between them.
template <>
struct FieldCodec<MinMaxFloat> : PlainCopy<MinMaxFloat> {
    static void Read(const Json& j, MinMaxFloat& out, ReadContext& ctx);
    static Json Write(const MinMaxFloat& v, WriteContext& ctx);
};

// A colour, or {"min": colour, "max": colour} for a random blend between them.
template <>
struct FieldCodec<MinMaxColor> : PlainCopy<MinMaxColor> {
    static void Read(const Json& j, MinMaxColor& out, ReadContext& ctx);
    static Json Write(const MinMaxColor& v, WriteContext& ctx);
};

}  // namespace Engine
