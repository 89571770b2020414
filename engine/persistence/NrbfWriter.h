#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/persistence/NrbfFormat.h"
#include "engine/persistence/NrbfRegistry.h"

namespace Engine {

// Writes an object graph of registered classes as one MS-NRBF stream: the header, the root's
// class record, then every referenced object once (breadth first), then the message end.
// Classes are written with member names and types; a class's second object refers to the
// metadata of its first. Strings are written in place; objects, arrays and lists are
// written once and referred to by id, so shared objects stay shared.
class NrbfWriter {
public:
    explicit NrbfWriter(const NrbfRegistry& registry = NrbfRegistry::Instance());

    // Throws NrbfError for an object of an unregistered class.
    std::vector<std::uint8_t> Write(const NrbfObject& root);

    // Called by members while their object is written.
    void WritePrimitive(NrbfPrimitive p, std::uint64_t bits);
    void WriteString(const std::string* value);  // null: the null record
    void WriteObjectRef(const NrbfObject* object);
    void WriteRefArray(const NrbfClass& element, std::vector<const NrbfObject*> items);
    void WriteRefList(const NrbfClass& element, std::vector<const NrbfObject*> items);
    void WritePrimitiveArray(NrbfPrimitive p, std::vector<std::uint64_t> items);
    void WritePrimitiveList(NrbfPrimitive p, std::vector<std::uint64_t> items);

    const NrbfRegistry& registry() const { return registry_; }

private:
    struct Pending {
        enum class Kind : std::uint8_t { Object, RefArray, RefList, PrimitiveArray, PrimitiveList };
        Kind kind = Kind::Object;
        std::int32_t id = 0;
        const NrbfObject* object = nullptr;
        const NrbfClass* element = nullptr;
        NrbfPrimitive primitive = NrbfPrimitive::None;
        std::vector<const NrbfObject*> refs;
        std::vector<std::uint64_t> values;
    };

    void WriteObjectRecord(std::int32_t id, const NrbfObject& object);
    void WriteListRecord(const Pending& p);
    void WriteRefArrayRecord(const Pending& p);
    void WritePrimitiveArrayRecord(const Pending& p);
    void WriteMemberTypes(const std::vector<NrbfMemberType>& types);
    std::int32_t GameLibraryId();
    std::int32_t Schedule(Pending p);
    void ScheduleReference(Pending p);

    void Byte(std::uint8_t b) { out_.push_back(b); }
    void Int32(std::int32_t v);
    void Raw(std::uint64_t bits, int size);
    void String(std::string_view s);

    const NrbfRegistry& registry_;
    std::vector<std::uint8_t> out_;
    std::deque<Pending> queue_;
    std::unordered_map<const NrbfObject*, std::int32_t> ids_;
    std::unordered_map<std::string, std::int32_t> metadata_;  // class name -> id of its first object
    std::int32_t gameLibraryId_ = 0;
    std::int32_t nextId_ = 1;
};

}  // namespace Engine
