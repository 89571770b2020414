#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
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
    ~NrbfWriter();
    NrbfWriter(const NrbfWriter&) = delete;
    NrbfWriter& operator=(const NrbfWriter&) = delete;

    // Throws NrbfError for an object of an unregistered class.
    std::vector<std::uint8_t> Write(const NrbfObject& root);

    // Called by members while their object is written.
    void WritePrimitive(NrbfPrimitive p, std::uint64_t bits);
    void WriteString(const std::string* value);  // null: the null record
    void WriteObjectRef(const NrbfObject* object);
    // An array or list of objects: its items are the ones pushed onto RefPool() since `first`
    // (null for a null item).
    std::vector<const NrbfObject*>& RefPool() { return refPool_; }
    void WriteRefArray(const NrbfClass& element, std::size_t first);
    void WriteRefList(const NrbfClass& element, std::size_t first);
    // An array or list of primitives: the values pushed onto ValuePool() since `first`.
    std::vector<std::uint64_t>& ValuePool() { return valuePool_; }
    void WritePrimitiveArray(NrbfPrimitive p, std::size_t first);
    void WritePrimitiveList(NrbfPrimitive p, std::size_t first);

    const NrbfRegistry& registry() const { return registry_; }

private:
    // A record to write later; arrays and lists keep their items in the pools.
    struct Pending {
        enum class Kind : std::uint8_t { Object, RefArray, RefList, PrimitiveArray, PrimitiveList };
        Kind kind = Kind::Object;
        NrbfPrimitive primitive = NrbfPrimitive::None;
        std::int32_t id = 0;
        const NrbfObject* object = nullptr;
        const NrbfClass* element = nullptr;
        std::uint32_t first = 0;  // arrays and lists: their items in the pool
        std::uint32_t count = 0;
    };

    // The working lists, handed from writer to writer on a thread: writing the save again
    // allocates next to nothing but the output.
    struct Lists {
        std::vector<Pending> queue;
        std::vector<const NrbfObject*> refs;
        std::vector<std::uint64_t> values;
    };
    static thread_local Lists spare_;

    void WriteObjectRecord(std::int32_t id, const NrbfObject& object);
    void WriteListRecord(const Pending& p);
    void WriteRefArrayRecord(const Pending& p);
    void WritePrimitiveArrayRecord(const Pending& p);
    void WriteMemberTypes(const std::vector<NrbfMemberType>& types);
    const NrbfClass& ClassOf(const NrbfObject& object);
    // The object's id in this write, 0 until it has one.
    std::int32_t& IdOf(const NrbfObject* object);
    std::int32_t GameLibraryId();
    std::int32_t Schedule(const Pending& p);
    void ScheduleItems(Pending::Kind kind, const NrbfClass* element, NrbfPrimitive primitive, std::size_t first, std::size_t end);

    void Byte(std::uint8_t b) { out_.push_back(b); }
    void Int32(std::int32_t v) { Raw(static_cast<std::uint32_t>(v), 4); }
    void Raw(std::uint64_t bits, int size);
    void String(std::string_view s);

    const NrbfRegistry& registry_;
    std::vector<std::uint8_t> out_;
    std::vector<Pending> queue_;  // written from `next_` on; breadth first
    std::size_t next_ = 0;
    std::vector<const NrbfObject*> refPool_;
    std::vector<std::uint64_t> valuePool_;
    std::uint32_t stamp_ = 0;  // this write's, in the objects it has numbered
    // Id of the first object written of each class (0: none yet), by class index; the lists by
    // their element class or primitive.
    std::vector<std::int32_t> classMeta_;
    std::vector<std::int32_t> refListMeta_;
    std::array<std::int32_t, 19> primitiveListMeta_{};
    std::vector<std::pair<const std::type_info*, const NrbfClass*>> classes_;  // the classes met so far
    std::int32_t gameLibraryId_ = 0;
    std::int32_t nextId_ = 1;
};

}  // namespace Engine
