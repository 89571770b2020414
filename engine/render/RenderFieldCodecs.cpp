/*
 * Converts render values to and from JSON for data files. The Read functions check the shape of
 * the JSON, report a mismatch through ctx.Fail and fill the output; they rely on Fail not
 * returning, since the lines after a check use the value as the type just tested. The Write
 * functions choose the shortest form that Read takes back, such as a single number for a range
 * with equal ends. Property sheets are keyed by id in memory and by name in files, so both
 * directions translate through Shader.
 */
#include "engine/render/RenderFieldCodecs.h"

#include "engine/render/MeshLibrary.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Read and Write pick these by position, so the order is fixed: 0 colors, 1 floats, 2 vectors, 3
// textures. Reordering them would store colours under another kind's key.
const char* const kKinds[] = {"colors", "floats", "vectors", "textures"};

// Walks the object of one kind and hands f the id and the JSON of each property. The two scopes
// nest, so while f runs the context holds the kind and then the property name, such as colors and
// _BaseColor.
template <class F>
void ForEachNamed(const Json& j, const char* kind, ReadContext& ctx, F&& f) {
    ReadContext::Scope scope(ctx, kind);
    if (!j.is_object()) ctx.Fail("expected an object of property names, got " + std::string(j.type_name()));
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key().empty()) ctx.Fail("a property needs a name");
        ReadContext::Scope s(ctx, it.key());
        f(Shader::PropertyToID(it.key()), *it);
    }
}

}  // namespace

void FieldCodec<Rect>::Read(const Json& j, Rect& out, ReadContext& ctx) {
    float v[4] = {0, 0, 0, 0};
    ReadNumbers(j, v, 4, 4, ctx);
    // Checked before out is assigned, so a rejected rectangle leaves the old value in place.
    if (v[2] < 0 || v[3] < 0) ctx.Fail("a rectangle's width and height may not be negative");
    out = Rect(v[0], v[1], v[2], v[3]);
}

Json FieldCodec<Rect>::Write(const Rect& v, WriteContext&) { return Json::array({v.x, v.y, v.width, v.height}); }

void FieldCodec<ShaderProperty>::Read(const Json& j, ShaderProperty& out, ReadContext& ctx) {
    if (!j.is_string() || j.get_ref<const std::string&>().empty())
        ctx.Fail("expected a shader property name, got " + j.dump());
    out = ShaderProperty(j.get<std::string>());
}

Json FieldCodec<ShaderProperty>::Write(const ShaderProperty& v, WriteContext&) { return v.name; }

void FieldCodec<PropertySheet>::Read(const Json& j, PropertySheet& out, ReadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object with colors, floats, vectors and textures");
    // The data replaces the sheet and is not merged into it: a kind the file leaves out ends up
    // empty.
    out.Clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        if (k == kKinds[0]) {
            ForEachNamed(*it, kKinds[0], ctx, [&](int id, const Json& v) {
                Color c;
                FieldCodec<Color>::Read(v, c, ctx);
                out.SetColor(id, c);
            });
        } else if (k == kKinds[1]) {
            ForEachNamed(*it, kKinds[1], ctx, [&](int id, const Json& v) {
                float f = 0;
                FieldCodec<float>::Read(v, f, ctx);
                out.SetFloat(id, f);
            });
        } else if (k == kKinds[2]) {
            ForEachNamed(*it, kKinds[2], ctx, [&](int id, const Json& v) {
                // Two to four numbers are accepted. The vector starts at zero, so [1, 2] gives 1,
                // 2, 0, 0.
                Vector4 f{0.0f};
                ReadNumbers(v, &f[0], 4, 2, ctx);
                out.SetVector(id, f);
            });
        } else if (k == kKinds[3]) {
            ForEachNamed(*it, kKinds[3], ctx, [&](int id, const Json& v) {
                // A null still makes an entry, one without a texture, and Write gives it back as
                // null.
                if (v.is_null()) {
                    out.SetTexture(id, nullptr);
                    return;
                }
                auto a = ReadAssetReference(v, typeid(Texture), ctx);
                auto t = std::dynamic_pointer_cast<Texture>(a);
                // The cast yields null for an asset of another type, which is an error; a
                // reference that was null to begin with passes and sets no texture.
                if (a && !t) ctx.Fail("data asset '" + a->name() + "' is not a Texture");
                out.SetTexture(id, std::move(t));
            });
        } else {
            ctx.Fail("unknown key \"" + k + "\" (expected colors, floats, vectors or textures)");
        }
    }
}

Json FieldCodec<PropertySheet>::Write(const PropertySheet& v, WriteContext& w) {
    Json out = Json::object();
    auto name = [](int id) { return Shader::PropertyName(id); };
    // Kinds without entries are left out, so an empty sheet is written as {}.
    if (!v.colors().empty()) {
        Json& o = out[kKinds[0]] = Json::object();
        for (const auto& [id, c] : v.colors()) o[name(id)] = FieldCodec<Color>::Write(c, w);
    }
    if (!v.floats().empty()) {
        Json& o = out[kKinds[1]] = Json::object();
        for (const auto& [id, f] : v.floats()) o[name(id)] = f;
    }
    if (!v.vectors().empty()) {
        Json& o = out[kKinds[2]] = Json::object();
        for (const auto& [id, f] : v.vectors()) o[name(id)] = FieldCodec<Vector4>::Write(f, w);
    }
    if (!v.textures().empty()) {
        Json& o = out[kKinds[3]] = Json::object();
        for (const auto& [id, t] : v.textures()) o[name(id)] = t ? Json(t->name()) : Json(nullptr);
    }
    return out;
}

void FieldCodec<std::shared_ptr<Mesh>>::Read(const Json& j, std::shared_ptr<Mesh>& out, ReadContext& ctx) {
    out.reset();
    if (j.is_null()) return;
    if (!j.is_string()) ctx.Fail("expected a mesh name or null, got " + std::string(j.type_name()));
    const std::string& name = j.get_ref<const std::string&>();
    // Built-in shapes are tried first, so a model file with the name of one, such as Cube, is not
    // reached by that name.
    out = PrimitiveMeshes::Find(name);
    if (out) return;
    std::string error;
    out = MeshLibrary::Get(name, error);
    if (!out)
        ctx.Fail("unknown mesh '" + name + "' (not Cube, Sphere, Cylinder, Capsule, Plane or Quad, nor a model: " + error + ")");
}

Json FieldCodec<std::shared_ptr<Mesh>>::Write(const std::shared_ptr<Mesh>& v, WriteContext&) {
    return v ? Json(v->name()) : Json(nullptr);
}

void FieldCodec<MinMaxFloat>::Read(const Json& j, MinMaxFloat& out, ReadContext& ctx) {
    if (j.is_number()) {
        out = MinMaxFloat(j.get<float>());
        return;
    }
    // Two keys with both names present leaves no room for a third, so a misspelt or extra key is
    // refused.
    if (!j.is_object() || j.size() != 2 || !j.contains("min") || !j.contains("max"))
        ctx.Fail("expected a number or {\"min\": a, \"max\": b}");
    float lo = 0, hi = 0;
    FieldCodec<float>::Read(j["min"], lo, ctx);
    FieldCodec<float>::Read(j["max"], hi, ctx);
    out = MinMaxFloat(lo, hi);
}

Json FieldCodec<MinMaxFloat>::Write(const MinMaxFloat& v, WriteContext&) {
    // Equal ends collapse to one number: a range from 2 to 2 is written as 2, which Read accepts
    // as its short form.
    if (v.min == v.max) return v.min;
    return Json{{"min", v.min}, {"max", v.max}};
}

void FieldCodec<MinMaxColor>::Read(const Json& j, MinMaxColor& out, ReadContext& ctx) {
    // Anything but an object is taken as a single colour, so the Color codec reports what is wrong
    // with it.
    if (!j.is_object()) {
        Color c;
        FieldCodec<Color>::Read(j, c, ctx);
        out = MinMaxColor(c);
        return;
    }
    if (j.size() != 2 || !j.contains("min") || !j.contains("max"))
        ctx.Fail("expected a colour or {\"min\": colour, \"max\": colour}");
    Color lo, hi;
    FieldCodec<Color>::Read(j["min"], lo, ctx);
    FieldCodec<Color>::Read(j["max"], hi, ctx);
    out = MinMaxColor(lo, hi);
}

Json FieldCodec<MinMaxColor>::Write(const MinMaxColor& v, WriteContext& w) {
    if (v.min == v.max) return FieldCodec<Color>::Write(v.min, w);
    return Json{{"min", FieldCodec<Color>::Write(v.min, w)}, {"max", FieldCodec<Color>::Write(v.max, w)}};
}

}  // namespace Engine
