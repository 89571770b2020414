#pragma once
// Data form of the range types: {"firstValue": a, "secondValue": b}, either key optional.
// Each range type's header specialises FieldCodec with this, so the form is known wherever the
// type is.
#include <string>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/FieldContext.h"

namespace Orvane::Detail {

template <class D, class M>
struct DuoCodec {
    static void Read(const Engine::Json& j, D& out, Engine::ReadContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected an object with firstValue and secondValue, got " + std::string(j.type_name()));
        for (auto it = j.begin(); it != j.end(); ++it) {
            Engine::ReadContext::Scope s(ctx, it.key());
            if (it.key() == "firstValue")
                Engine::FieldCodec<M>::Read(it.value(), out.firstValue, ctx);
            else if (it.key() == "secondValue")
                Engine::FieldCodec<M>::Read(it.value(), out.secondValue, ctx);
            else
                ctx.Fail("unknown key; a range has firstValue and secondValue");
        }
    }
    static Engine::Json Write(const D& v, Engine::WriteContext& ctx) {
        return Engine::Json{{"firstValue", Engine::FieldCodec<M>::Write(v.firstValue, ctx)},
                            {"secondValue", Engine::FieldCodec<M>::Write(v.secondValue, ctx)}};
    }
    static void Copy(const D& source, D& target, Engine::CopyContext&) { target = source; }
};

}  // namespace Orvane::Detail
