/*
 * Parses the text of a scene or template and turns it into a flat, checked list of object entries.
 * Preparer first collects objects and components depth first, then indexes their ids, then reads
 * the field values into scratch to prove that they fit. The order matters, because a field may
 * refer to an id that appears further down in the file. The result keeps pointers into the parsed
 * document, which is stored beside the entries, and the first fault found ends the work with an
 * exception.
 */
#include "engine/scene/HierarchyData.h"

#include <fmt/format.h>

#include "engine/physics/LayerMask.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"

namespace Engine {
namespace {

bool IsOneOf(const std::string& key, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

// Ids are noted here during collection and resolved in IndexIds, when the object list has stopped
// growing.
struct IdRecord {
    std::string id;
    int object;
    int component;  // -1: the object itself
};

// Works on a fresh HierarchyData: entries are numbered from the size of its object list, while
// sources_ starts empty, and the two must stay in step.
class Preparer {
public:
    Preparer(HierarchyData& out, const ComponentRegistry& registry, AssetDatabase* assets, const Json& doc)
        : out_(out), registry_(registry), assets_(assets), doc_(doc), ctx_(registry, assets, out.file) {}

    void Run() {
        if (out_.kind == HierarchyData::Kind::Scene) {
            if (!doc_.is_object()) ctx_.Fail("a scene is an object with \"objects\"");
            for (auto it = doc_.begin(); it != doc_.end(); ++it)
                if (it.key() != "objects") ctx_.Fail("unknown key \"" + it.key() + "\" (a scene has \"objects\")");
            auto objects = doc_.find("objects");
            // A scene without this key is accepted and has no objects.
            if (objects != doc_.end()) {
                if (!objects->is_array()) ctx_.Fail("\"objects\" must be an array");
                for (const Json& o : *objects) Collect(o, -1);
            }
        } else {
            if (!doc_.is_object()) ctx_.Fail("a template is one object (its root)");
            Collect(doc_, -1);
        }
        IndexIds();
        for (std::size_t i = 0; i < out_.objects.size(); ++i) CheckFields(out_.objects[i], sources_[i]);
    }

private:
    // Sets the place that later failures report. Leaving out the component clears the previous
    // one, so that a fault in the object is not blamed on it.
    void Where(const HierarchyData::ObjectEntry* o, const std::string& component = {}) {
        ctx_.object = o ? o->path : std::string();
        ctx_.component = component;
    }

    // A missing key leaves both the value and its flag as they were. The flag is what later lets a
    // placed template tell a written value from a default.
    template <class V>
    void ReadValue(const Json& entry, const char* key, V& out, bool& has) {
        auto it = entry.find(key);
        if (it == entry.end()) return;
        ReadContext::Scope s(ctx_, key);
        FieldCodec<V>::Read(*it, out, ctx_);
        has = true;
    }

    // An entry gets its index before its children are visited, so a parent comes before its
    // children, as BuildEntries requires. If A holds B and C, and B holds D, the order is A 0, B
    // 1, D 2, C 3 with parents -1, 0, 1, 0.
    void Collect(const Json& entry, int parent) {
        const int index = static_cast<int>(out_.objects.size());
        out_.objects.emplace_back();
        sources_.push_back(&entry);
        if (parent < 0) out_.roots.push_back(index);
        // Entries are read by index: nested entries grow the vector.
        auto obj = [&]() -> HierarchyData::ObjectEntry& { return out_.objects[static_cast<std::size_t>(index)]; };
        obj().parent = parent;
        const std::string parentPath = parent >= 0 ? out_.objects[static_cast<std::size_t>(parent)].path + "/" : "";
        Where(nullptr);
        ctx_.object = parentPath + "#" + std::to_string(index);
        if (!entry.is_object()) ctx_.Fail("an object entry must be a JSON object");

        // Name first, so that every later message names the object.
        if (auto t = entry.find("template"); t != entry.end()) {
            ReadContext::Scope s(ctx_, "template");
            if (!t->is_string() || t->get_ref<const std::string&>().empty()) ctx_.Fail("expected a template name");
            // Pending templates are not allowed here, so a null is not stored: the names and
            // component types of the template's root are needed right below.
            obj().templ = ctx_.LoadTemplate(t->get<std::string>());
        }
        // Picks the default that a written name then replaces: the root of a template is called
        // after the template, a placed template after its own root. hasName stays false for a
        // default.
        obj().name = out_.kind == HierarchyData::Kind::Template && parent < 0 ? out_.name
                     : obj().templ ? obj().templ->objects[static_cast<std::size_t>(obj().templ->roots.front())].name
                                   : "GameObject";
        ReadValue(entry, "name", obj().name, obj().hasName);
        obj().path = parentPath + obj().name;
        Where(&obj());

        for (auto it = entry.begin(); it != entry.end(); ++it) {
            if (!IsOneOf(it.key(), {"id", "name", "tag", "layer", "active", "position", "rotation", "scale", "components",
                                    "children", "template"}))
                ctx_.Fail("unknown key \"" + it.key() + "\"");
        }
        if (auto it = entry.find("id"); it != entry.end()) {
            ReadContext::Scope s(ctx_, "id");
            if (!ReadContext::IdText(*it, obj().id)) ctx_.Fail("an id is a whole number or a text");
            ids_.push_back({obj().id, index, -1});
        }
        ReadValue(entry, "tag", obj().tag, obj().hasTag);
        // A text is looked up as a layer name and a whole number is taken directly, so 31 passes
        // and 32 fails.
        if (auto it = entry.find("layer"); it != entry.end()) {
            ReadContext::Scope s(ctx_, "layer");
            int layer = -1;
            if (it->is_string()) {
                layer = LayerMask::NameToLayer(it->get<std::string>());
                if (layer < 0) ctx_.Fail("unknown layer \"" + it->get<std::string>() + "\"");
            } else if (it->is_number_integer()) {
                layer = it->get<int>();
                if (layer < 0 || layer > 31) ctx_.Fail("a layer number is 0 to 31");
            } else {
                ctx_.Fail("expected a layer name or number");
            }
            obj().layer = layer;
            obj().hasLayer = true;
        }
        ReadValue(entry, "active", obj().active, obj().hasActive);
        ReadValue(entry, "position", obj().position, obj().hasPosition);
        ReadValue(entry, "rotation", obj().rotation, obj().hasRotation);
        ReadValue(entry, "scale", obj().scale, obj().hasScale);

        if (auto it = entry.find("components"); it != entry.end()) {
            ReadContext::Scope s(ctx_, "components");
            // Even an empty array is refused on a placed template, whereas children are allowed
            // and are added beside the template's own.
            if (obj().templ) ctx_.Fail("a placed template takes no components");
            if (!it->is_array()) ctx_.Fail("expected an array of components");
            for (std::size_t c = 0; c < it->size(); ++c) CollectComponent((*it)[c], index, c);
        }
        if (obj().templ) {
            // An id on a placed template stands for the template's root, so the entry takes over
            // that root's component types for the check of references to it.
            const auto& troot = obj().templ->objects[static_cast<std::size_t>(obj().templ->roots.front())];
            obj().componentTypes = troot.componentTypes;
        } else {
            for (auto& c : obj().components) obj().componentTypes.push_back(c.type);
        }
        if (auto it = entry.find("children"); it != entry.end()) {
            {
                ReadContext::Scope s(ctx_, "children");
                if (!it->is_array()) ctx_.Fail("expected an array of objects");
            }
            for (const Json& child : *it) Collect(child, index);
        }
    }

    void CollectComponent(const Json& entry, int index, std::size_t position) {
        // Holding this reference is fine because no object is added while its components are read.
        auto& o = out_.objects[static_cast<std::size_t>(index)];
        ReadContext::Scope s(ctx_, position);
        if (!entry.is_object()) ctx_.Fail("a component entry must be a JSON object with \"type\"");
        auto t = entry.find("type");
        if (t == entry.end() || !t->is_string()) ctx_.Fail("a component entry needs \"type\"");
        const std::string typeName = t->get<std::string>();
        const TypeInfo* type = registry_.Find(typeName);
        if (!type || type->kind != TypeKind::Component) {
            Where(&o);
            ctx_.Fail(type ? "'" + typeName + "' is a data asset class, not a component" : "unknown component type '" + typeName + "'");
        }
        HierarchyData::ComponentEntry c;
        c.type = type;
        Where(&o, typeName);
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (!IsOneOf(it.key(), {"type", "id", "enabled", "fields"})) ctx_.Fail("unknown key \"" + it.key() + "\"");
        if (auto it = entry.find("id"); it != entry.end()) {
            if (!ReadContext::IdText(*it, c.id)) ctx_.Fail("an id is a whole number or a text");
            // The size before the push below is the component's index: the second component of
            // object 3 is recorded as object 3, component 1.
            ids_.push_back({c.id, index, static_cast<int>(o.components.size())});
        }
        if (auto it = entry.find("enabled"); it != entry.end()) {
            if (!it->is_boolean()) ctx_.Fail("\"enabled\" is true or false");
            c.enabled = it->get<bool>();
        }
        o.components.push_back(std::move(c));
        Where(&o);
    }

    // Objects and components share one set of ids, so an object with id 7 and a component with id
    // "7" collide. The table in the context serves the checks made now, and idIndex serves the
    // references set during a build.
    void IndexIds() {
        for (const IdRecord& r : ids_) {
            auto& o = out_.objects[static_cast<std::size_t>(r.object)];
            ReferenceTarget t;
            if (r.component < 0) {
                t.isObject = true;
                // Points into the object list, so this must wait until collection is over; a
                // growing vector would move the entries and leave the pointer dangling.
                t.objectComponents = &o.componentTypes;
            } else {
                t.componentType = o.components[static_cast<std::size_t>(r.component)].type;
            }
            if (!ctx_.ids.emplace(r.id, t).second) {
                Where(&o);
                ctx_.Fail("the id " + r.id + " is used twice in this file");
            }
            out_.idIndex.emplace(r.id, std::make_pair(r.object, r.component));
        }
    }

    void CheckFields(HierarchyData::ObjectEntry& o, const Json* entry) {
        // Used only inside the loop, which runs only if the entry has components and thus this
        // key. Each array element gave one component, so the same index fits both lists.
        auto comps = entry->find("components");
        for (std::size_t i = 0; i < o.components.size(); ++i) {
            auto& c = o.components[i];
            Where(&o, c.type->name);
            const Json& ce = (*comps)[i];
            auto fields = ce.find("fields");
            if (fields == ce.end()) continue;
            if (!fields->is_object()) ctx_.Fail("\"fields\" must be an object");
            for (auto it = fields->begin(); it != fields->end(); ++it) {
                ReadContext::Scope s(ctx_, it.key());
                const FieldInfo* f = c.type->fields->Find(it.key());
                if (!f) ctx_.Fail("no such field in '" + c.type->name + "'");
                // Comparing the count before and after shows whether this field checked a
                // reference, even one nested deep in its value: 4 before and 5 after sets the
                // flag.
                const std::size_t before = ctx_.checkedReferences;
                f->Read(nullptr, it.value(), ctx_);
                if (ctx_.checkedReferences != before) out_.hasReferences = true;
                // The value is not copied: the pointer leads into the parsed document, which must
                // stay unchanged for as long as copies are built from this data.
                c.fields.emplace_back(f, &it.value());
            }
        }
    }

    HierarchyData& out_;
    const ComponentRegistry& registry_;
    AssetDatabase* assets_;
    const Json& doc_;
    ReadContext ctx_;
    std::vector<const Json*> sources_;
    std::vector<IdRecord> ids_;
};

}  // namespace

// Throws DataException when the text cannot be parsed or a check fails, and `out` is then left
// partly filled. The label must be stored before Preparer is made, since its context takes the
// file name from there.
void HierarchyData::Prepare(HierarchyData& out, std::string_view text, Kind kind, std::string name, std::string label,
                            const ComponentRegistry& registry, AssetDatabase* assets) {
    out.kind = kind;
    out.name = std::move(name);
    out.file = std::move(label);
    try {
        // The last two arguments make the parser throw on bad input and skip comments in the text.
        out.doc_ = Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        if (auto p = what.find("] "); p != std::string::npos) what = what.substr(p + 2);
        throw DataException(DataError::Make(out.file, "", "", "", what));
    }
    Preparer(out, registry, assets, out.doc_).Run();
}

}  // namespace Engine
