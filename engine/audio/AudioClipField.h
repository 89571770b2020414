/*
 * Stores a shared clip in data as its name: reading resolves the string through the clip library,
 * writing puts out the clip's own name, and null stands for no clip both ways. A clip reads back
 * as itself only if the library knows it under that name.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/FieldContext.h"

namespace Engine {

// An audio clip field in data: the clip's name in the clip library, or null.
template <>
struct FieldCodec<std::shared_ptr<const AudioClip>> {
    static void Read(const Json& j, std::shared_ptr<const AudioClip>& out, ReadContext& ctx) {
        out.reset();
        if (j.is_null()) return;
        if (!j.is_string()) ctx.Fail("expected the name of an audio clip, got " + std::string(j.type_name()));
        std::string error;
        out = AudioClipLibrary::Get(j.get<std::string>(), error);
        if (!out) ctx.Fail(error);
    }
    static Json Write(const std::shared_ptr<const AudioClip>& v, WriteContext&) {
        return v ? Json(v->name()) : Json(nullptr);
    }
    static void Copy(const std::shared_ptr<const AudioClip>& source, std::shared_ptr<const AudioClip>& target,
                     CopyContext&) {
        // Both fields then share one clip; its samples are not duplicated.
        target = source;
    }
};

}  // namespace Engine
