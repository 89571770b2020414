#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateRef.h"

namespace Orvane {

// What a pool copies: a template by name (the form data uses), or a live object given by code.
class ObjectTemplate {
public:
    ObjectTemplate() = default;
    ObjectTemplate(Engine::TemplateRef templ) : templ_(std::move(templ)) {}
    ObjectTemplate(const char* templateName) : templ_(templateName) {}
    ObjectTemplate(std::string templateName) : templ_(std::move(templateName)) {}
    ObjectTemplate(Engine::GameObject* original) : original_(original) {}

    // The template's name, or the original object's.
    std::string name() const;
    // A template is named, or the original object still exists.
    explicit operator bool() const { return original_ ? true : !templ_.empty(); }

    const Engine::TemplateRef& templateRef() const { return templ_; }
    Engine::GameObject* original() const { return original_.get(); }

    // A copy named "<name>(Clone)" under `parent` (none: the scene root); null when the
    // template cannot be loaded (reported) or nothing is assigned.
    Engine::GameObject* Instantiate(Engine::Transform* parent) const;

private:
    Engine::TemplateRef templ_;
    Engine::Handle<Engine::GameObject> original_;
};

}  // namespace Orvane

// In data a pool template is a template name.
template <>
struct Engine::FieldCodec<Orvane::ObjectTemplate> {
    static void Read(const Json& j, Orvane::ObjectTemplate& out, ReadContext& ctx) {
        TemplateRef t;
        FieldCodec<TemplateRef>::Read(j, t, ctx);
        out = Orvane::ObjectTemplate(std::move(t));
    }
    static Json Write(const Orvane::ObjectTemplate& v, WriteContext& ctx) {
        return FieldCodec<TemplateRef>::Write(v.templateRef(), ctx);
    }
    static void Copy(const Orvane::ObjectTemplate& source, Orvane::ObjectTemplate& target, CopyContext&) {
        target = source;
    }
};
