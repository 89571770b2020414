/*
 * Keeps a class's fields in a list for order and in a name index for lookup, and runs whole-object
 * reads, writes and copies through them. Reading follows the keys of the JSON object, while
 * writing and copying follow the field list.
 */
#include "engine/scene/FieldInfo.h"

#include <stdexcept>

namespace Engine {

void TypeFields::Add(std::unique_ptr<FieldInfo> field) {
    const std::string& n = field->name();
    if (index_.count(n)) throw std::logic_error("field '" + n + "' is listed twice");
    // The size before the push is the position the field is about to take.
    index_.emplace(n, fields_.size());
    fields_.push_back(std::move(field));
}

const FieldInfo* TypeFields::Find(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : fields_[it->second].get();
}

void TypeFields::ReadObject(void* object, const Json& value, ReadContext& ctx) const {
    if (!value.is_object()) ctx.Fail("expected an object of fields, got " + std::string(value.type_name()));
    for (auto it = value.begin(); it != value.end(); ++it) {
        // Opened before the lookup, so that an unknown name shows up in the message's path.
        ReadContext::Scope s(ctx, it.key());
        const FieldInfo* f = Find(it.key());
        if (!f) ctx.Fail("no such field");
        f->Read(object, it.value(), ctx);
    }
}

Json TypeFields::WriteObject(const void* object, WriteContext& ctx) const {
    Json j = Json::object();
    for (const auto& f : fields_) j[f->name()] = f->Write(object, ctx);
    return j;
}

void TypeFields::CopyObject(const void* source, void* target, CopyContext& ctx) const {
    for (const auto& f : fields_) f->Copy(source, target, ctx);
}

}  // namespace Engine
