#pragma once
#include <string>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeBuilder.h"

namespace Engine {

// A free-form value in data, read by whoever knows its type.
template <>
struct FieldCodec<Json> : PlainCopy<Json> {
    static void Read(const Json& j, Json& out, ReadContext&) { out = j; }
    static Json Write(const Json& v, WriteContext&) { return v; }
};

// A shared variable that a tree asset declares.
struct VariableDeclarationData {
    std::string name;
    std::string type;          // a registered variable type, e.g. "SharedFloat"
    Json value;                // starting value; null keeps the type's default
    bool bindToOwner = false;  // take the value from the tree's own object when it starts

    static void Reflect(TypeBuilder<VariableDeclarationData>& t) {
        t.Field("name", &VariableDeclarationData::name)
            .Field("type", &VariableDeclarationData::type)
            .Field("value", &VariableDeclarationData::value)
            .Field("bindToOwner", &VariableDeclarationData::bindToOwner);
    }
};

}  // namespace Engine
