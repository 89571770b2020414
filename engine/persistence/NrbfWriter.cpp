#include "engine/persistence/NrbfWriter.h"

#include <fmt/format.h>

#include "engine/persistence/NrbfError.h"

namespace Engine {

NrbfWriter::NrbfWriter(const NrbfRegistry& registry) : registry_(registry) {}

std::vector<std::uint8_t> NrbfWriter::Write(const NrbfObject& root) {
    out_.clear();
    queue_.clear();
    ids_.clear();
    metadata_.clear();
    gameLibraryId_ = 0;
    nextId_ = 1;
    out_.reserve(4096);

    const std::int32_t rootId = nextId_++;
    ids_.emplace(&root, rootId);
    Byte(static_cast<std::uint8_t>(NrbfRecord::SerializedStreamHeader));
    Int32(rootId);
    Int32(-1);  // header id
    Int32(1);   // major version
    Int32(0);   // minor version

    WriteObjectRecord(rootId, root);
    while (!queue_.empty()) {
        Pending p = std::move(queue_.front());
        queue_.pop_front();
        switch (p.kind) {
            case Pending::Kind::Object: WriteObjectRecord(p.id, *p.object); break;
            case Pending::Kind::RefList:
            case Pending::Kind::PrimitiveList: WriteListRecord(p); break;
            case Pending::Kind::RefArray: WriteRefArrayRecord(p); break;
            case Pending::Kind::PrimitiveArray: WritePrimitiveArrayRecord(p); break;
        }
    }
    Byte(static_cast<std::uint8_t>(NrbfRecord::MessageEnd));
    return std::move(out_);
}

void NrbfWriter::Int32(std::int32_t v) { Raw(static_cast<std::uint32_t>(v), 4); }

void NrbfWriter::Raw(std::uint64_t bits, int size) {
    for (int i = 0; i < size; ++i) out_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void NrbfWriter::String(std::string_view s) {
    std::uint32_t n = static_cast<std::uint32_t>(s.size());
    do {
        std::uint8_t b = n & 0x7F;
        n >>= 7;
        if (n) b |= 0x80;
        out_.push_back(b);
    } while (n);
    out_.insert(out_.end(), s.begin(), s.end());
}

std::int32_t NrbfWriter::GameLibraryId() {
    if (gameLibraryId_ == 0) {
        gameLibraryId_ = nextId_++;
        Byte(static_cast<std::uint8_t>(NrbfRecord::BinaryLibrary));
        Int32(gameLibraryId_);
        String(registry_.gameLibrary());
    }
    return gameLibraryId_;
}

std::int32_t NrbfWriter::Schedule(Pending p) {
    p.id = nextId_++;
    const std::int32_t id = p.id;
    queue_.push_back(std::move(p));
    return id;
}

void NrbfWriter::WriteMemberTypes(const std::vector<NrbfMemberType>& types) {
    for (const auto& t : types) Byte(static_cast<std::uint8_t>(t.binary));
    for (const auto& t : types) {
        switch (t.binary) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray: Byte(static_cast<std::uint8_t>(t.primitive)); break;
            case NrbfBinaryType::SystemClass: String(t.className); break;
            case NrbfBinaryType::Class:
                String(t.className);
                Int32(gameLibraryId_);
                break;
            default: break;
        }
    }
}

void NrbfWriter::WriteObjectRecord(std::int32_t id, const NrbfObject& object) {
    const NrbfClass* cls = registry_.ClassOf(object);
    if (!cls) throw NrbfError(fmt::format("an object of unregistered type {} cannot be saved", typeid(object).name()));
    auto meta = metadata_.find(cls->name());
    if (meta != metadata_.end()) {
        Byte(static_cast<std::uint8_t>(NrbfRecord::ClassWithId));
        Int32(id);
        Int32(meta->second);
    } else {
        std::vector<NrbfMemberType> types;
        types.reserve(cls->members().size());
        for (const auto& m : cls->members()) types.push_back(m->Type());
        const std::int32_t library = GameLibraryId();
        Byte(static_cast<std::uint8_t>(NrbfRecord::ClassWithMembersAndTypes));
        Int32(id);
        String(cls->name());
        Int32(static_cast<std::int32_t>(cls->members().size()));
        for (const auto& m : cls->members()) String(m->name());
        WriteMemberTypes(types);
        Int32(library);
        metadata_.emplace(cls->name(), id);
    }
    for (const auto& m : cls->members()) m->Write(*this, object);
}

void NrbfWriter::WriteListRecord(const Pending& p) {
    const bool refs = p.kind == Pending::Kind::RefList;
    const std::string name = refs ? NrbfRegistry::ListClassName(p.element->name(), registry_.gameLibrary())
                                  : NrbfRegistry::ListClassName(NrbfRegistry::PrimitiveTypeName(p.primitive),
                                                                NrbfRegistry::kSystemLibrary);
    auto meta = metadata_.find(name);
    if (meta != metadata_.end()) {
        Byte(static_cast<std::uint8_t>(NrbfRecord::ClassWithId));
        Int32(p.id);
        Int32(meta->second);
    } else {
        NrbfMemberType items;
        if (refs) {
            GameLibraryId();
            items.binary = NrbfBinaryType::Class;
            items.className = p.element->name() + "[]";
            items.gameLibrary = true;
        } else {
            items.binary = NrbfBinaryType::PrimitiveArray;
            items.primitive = p.primitive;
        }
        NrbfMemberType count{NrbfBinaryType::Primitive, NrbfPrimitive::Int32, {}, false};
        Byte(static_cast<std::uint8_t>(NrbfRecord::SystemClassWithMembersAndTypes));
        Int32(p.id);
        String(name);
        Int32(3);
        String("_items");
        String("_size");
        String("_version");
        WriteMemberTypes({items, count, count});
        metadata_.emplace(name, p.id);
    }
    const auto size = static_cast<std::int32_t>(refs ? p.refs.size() : p.values.size());
    Pending array;
    array.element = p.element;
    array.primitive = p.primitive;
    if (refs) {
        array.kind = Pending::Kind::RefArray;
        array.refs = p.refs;
    } else {
        array.kind = Pending::Kind::PrimitiveArray;
        array.values = p.values;
    }
    ScheduleReference(std::move(array));
    Int32(size);  // _size
    Int32(size);  // _version: a list built by appending has seen one change per item
}

void NrbfWriter::WriteRefArrayRecord(const Pending& p) {
    const std::int32_t library = GameLibraryId();
    Byte(static_cast<std::uint8_t>(NrbfRecord::BinaryArray));
    Int32(p.id);
    Byte(0);  // single-dimensional
    Int32(1);  // rank
    Int32(static_cast<std::int32_t>(p.refs.size()));
    Byte(static_cast<std::uint8_t>(NrbfBinaryType::Class));
    String(p.element->name());
    Int32(library);
    std::size_t i = 0;
    while (i < p.refs.size()) {
        if (p.refs[i]) {
            WriteObjectRef(p.refs[i]);
            ++i;
            continue;
        }
        std::size_t run = 0;
        while (i + run < p.refs.size() && !p.refs[i + run]) ++run;
        if (run == 1) {
            Byte(static_cast<std::uint8_t>(NrbfRecord::ObjectNull));
        } else if (run < 256) {
            Byte(static_cast<std::uint8_t>(NrbfRecord::ObjectNullMultiple256));
            Byte(static_cast<std::uint8_t>(run));
        } else {
            Byte(static_cast<std::uint8_t>(NrbfRecord::ObjectNullMultiple));
            Int32(static_cast<std::int32_t>(run));
        }
        i += run;
    }
}

void NrbfWriter::WritePrimitiveArrayRecord(const Pending& p) {
    Byte(static_cast<std::uint8_t>(NrbfRecord::ArraySinglePrimitive));
    Int32(p.id);
    Int32(static_cast<std::int32_t>(p.values.size()));
    Byte(static_cast<std::uint8_t>(p.primitive));
    const int size = NrbfPrimitiveSize(p.primitive);
    for (std::uint64_t v : p.values) Raw(v, size);
}

void NrbfWriter::WritePrimitive(NrbfPrimitive p, std::uint64_t bits) { Raw(bits, NrbfPrimitiveSize(p)); }

void NrbfWriter::WriteString(const std::string* value) {
    if (!value) {
        Byte(static_cast<std::uint8_t>(NrbfRecord::ObjectNull));
        return;
    }
    Byte(static_cast<std::uint8_t>(NrbfRecord::BinaryObjectString));
    Int32(nextId_++);
    String(*value);
}

void NrbfWriter::WriteObjectRef(const NrbfObject* object) {
    if (!object) {
        Byte(static_cast<std::uint8_t>(NrbfRecord::ObjectNull));
        return;
    }
    auto it = ids_.find(object);
    std::int32_t id;
    if (it != ids_.end()) {
        id = it->second;
    } else {
        Pending p;
        p.kind = Pending::Kind::Object;
        p.object = object;
        id = Schedule(std::move(p));
        ids_.emplace(object, id);
    }
    Byte(static_cast<std::uint8_t>(NrbfRecord::MemberReference));
    Int32(id);
}

void NrbfWriter::WriteRefArray(const NrbfClass& element, std::vector<const NrbfObject*> items) {
    Pending p;
    p.kind = Pending::Kind::RefArray;
    p.element = &element;
    p.refs = std::move(items);
    ScheduleReference(std::move(p));
}

void NrbfWriter::WriteRefList(const NrbfClass& element, std::vector<const NrbfObject*> items) {
    Pending p;
    p.kind = Pending::Kind::RefList;
    p.element = &element;
    p.refs = std::move(items);
    ScheduleReference(std::move(p));
}

void NrbfWriter::WritePrimitiveArray(NrbfPrimitive p, std::vector<std::uint64_t> items) {
    Pending pending;
    pending.kind = Pending::Kind::PrimitiveArray;
    pending.primitive = p;
    pending.values = std::move(items);
    ScheduleReference(std::move(pending));
}

void NrbfWriter::WritePrimitiveList(NrbfPrimitive p, std::vector<std::uint64_t> items) {
    Pending pending;
    pending.kind = Pending::Kind::PrimitiveList;
    pending.primitive = p;
    pending.values = std::move(items);
    ScheduleReference(std::move(pending));
}

// Queues a record for later and writes the member reference that points to it.
void NrbfWriter::ScheduleReference(Pending p) {
    const std::int32_t id = Schedule(std::move(p));
    Byte(static_cast<std::uint8_t>(NrbfRecord::MemberReference));
    Int32(id);
}

}  // namespace Engine
