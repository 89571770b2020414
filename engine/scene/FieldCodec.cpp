/*
 * Converts field values between JSON and C++ for the codecs that need more than a plain get.
 * Readers check the JSON's shape and pass faults to ctx.Fail, relying on it not to return. Enum
 * names, templates and data assets are looked up through the context, so the codecs hold no state
 * of their own.
 */
#include "engine/scene/FieldCodec.h"

#include <fmt/format.h>

#include <cmath>

namespace Engine {
namespace {

// Values written back to data are rounded so that 90 does not come back as 89.99999.
float Tidy(float v) {
    // For example 89.99999 scales to about 899999.9, rounds to 900000 and comes back as 90.
    float r = std::round(v * 10000.0f) / 10000.0f;
    // Negative zero compares equal to zero, so this turns -0 into plain 0.
    return r == 0.0f ? 0.0f : r;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The caller's array must have room for n floats. Entries past the given count keep their old
// values, which lets callers preset defaults. When an element is not a number, the ones before it
// have already been written.
void ReadNumbers(const Json& j, float* out, int n, int minN, ReadContext& ctx) {
    const auto count = static_cast<int>(j.is_array() ? j.size() : 0);
    if (!j.is_array() || count < minN || count > n) {
        std::string want = minN == n ? fmt::format("an array of {} numbers", n)
                                     : fmt::format("an array of {} to {} numbers", minN, n);
        ctx.Fail("expected " + want + ", got " + (j.is_array() ? fmt::format("{} values", count) : std::string(j.type_name())));
    }
    for (int i = 0; i < count; ++i) {
        const Json& v = j[static_cast<std::size_t>(i)];
        if (!v.is_number()) ctx.Fail(fmt::format("expected a number at index {}, got {}", i, v.type_name()));
        out[i] = v.get<float>();
    }
}

// Reads into a local array first, so out is untouched when the input is faulty.
void FieldCodec<Quaternion>::Read(const Json& j, Quaternion& out, ReadContext& ctx) {
    float e[3] = {0, 0, 0};
    ReadNumbers(j, e, 3, 3, ctx);
    out = Math::Euler(Vector3{e[0], e[1], e[2]});
}

Json FieldCodec<Quaternion>::Write(const Quaternion& v, WriteContext&) {
    Vector3 e = Math::EulerAngles(v);
    return Json::array({Tidy(e.x), Tidy(e.y), Tidy(e.z)});
}

void FieldCodec<Color>::Read(const Json& j, Color& out, ReadContext& ctx) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha starts at 1 and stays so for the six-digit form. "#FF8000" gives 1, about
            // 0.502, 0 and 1.
            float c[4] = {1, 1, 1, 1};
            bool ok = true;
            for (std::size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
                int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
                // A bad digit only clears ok; the channel computed from it is dropped, and the
                // shared failure below quotes the whole string.
                if (hi < 0 || lo < 0) ok = false;
                c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                out = Color{c[0], c[1], c[2], c[3]};
                return;
            }
        }
        ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
    }
    float c[4] = {1, 1, 1, 1};
    // Three numbers are enough; the preset alpha of 1 then stands.
    ReadNumbers(j, c, 4, 3, ctx);
    out = Color{c[0], c[1], c[2], c[3]};
}

Json FieldCodec<Color>::Write(const Color& v, WriteContext&) {
    // Always four entries, so a colour read from three numbers or from hex text is written back in
    // this longer form.
    return Json::array({v.r, v.g, v.b, v.a});
}

// Names match exactly, including case. A number is accepted without checking that the enum has
// such a value, even when a name table exists.
bool ReadEnumValue(const Json& j, std::type_index type, std::int64_t& out, ReadContext& ctx) {
    const auto* names = ctx.EnumNames(type);
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (names) {
            for (auto& [n, v] : *names)
                if (n == s) {
                    out = v;
                    return true;
                }
            std::string all;
            for (auto& [n, v] : *names) all += (all.empty() ? "" : ", ") + n;
            ctx.Fail("unknown value \"" + s + "\" (one of " + all + ")");
        }
        ctx.Fail("this enum has no value names; give its number");
    }
    if (j.is_number_integer()) {
        out = j.is_number_unsigned() ? static_cast<std::int64_t>(j.get<std::uint64_t>()) : j.get<std::int64_t>();
        return true;
    }
    ctx.Fail("expected a value name or number, got " + std::string(j.type_name()));
}

Json WriteEnumValue(std::int64_t value, std::type_index type, WriteContext& ctx) {
    // If several names share a value, the first in the table is written, so an alias may come back
    // under another name.
    if (const auto* names = ctx.EnumNames(type))
        for (auto& [n, v] : *names)
            if (v == value) return n;
    return value;
}

void FieldCodec<TemplateRef>::Read(const Json& j, TemplateRef& out, ReadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
        out = TemplateRef();
        return;
    }
    if (!j.is_string()) ctx.Fail("expected a template name, got " + std::string(j.type_name()));
    // The name is set first because the lookup below reads it back from out.
    out = TemplateRef(j.get<std::string>());
    out.Bind(ctx.LoadTemplate(out.name(), true));
}

Json FieldCodec<TemplateRef>::Write(const TemplateRef& v, WriteContext&) {
    return v.empty() ? Json(nullptr) : Json(v.name());
}

std::shared_ptr<DataAsset> ReadAssetReference(const Json& j, std::type_index type, ReadContext& ctx) {
    if (j.is_null()) return nullptr;
    // Unlike a template reference, an empty string is an error here; only null means no asset. The
    // type test must come first, as get_ref throws on a value that is not a string.
    if (!j.is_string() || j.get_ref<const std::string&>().empty())
        ctx.Fail("expected a data asset name or null, got " + j.dump());
    return ctx.LoadAsset(type, j.get<std::string>());
}

}  // namespace Engine
