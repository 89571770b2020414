#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/persistence/NrbfFormat.h"
#include "engine/persistence/NrbfRegistry.h"

namespace Engine {

// Reads one MS-NRBF stream into objects of registered classes. The stream is outside input:
// only registered classes (exact names, in the game's library) and the system generic list
// of them are ever created; every length, count, id and depth is checked against the limits
// and against the bytes left; duplicate, dangling and cyclic references, member types that
// differ from the registered ones, a list size outside its items, a root of another class and
// a missing message end are errors. Errors are thrown as NrbfError and leave nothing behind.
class NrbfReader {
public:
    explicit NrbfReader(const NrbfRegistry& registry = NrbfRegistry::Instance(), NrbfLimits limits = {});
    ~NrbfReader();
    NrbfReader(const NrbfReader&) = delete;
    NrbfReader& operator=(const NrbfReader&) = delete;

    std::shared_ptr<NrbfObject> Read(std::span<const std::uint8_t> bytes, const NrbfClass& rootClass);
    template <class T>
    std::shared_ptr<T> Read(std::span<const std::uint8_t> bytes) {
        const NrbfClass* cls = registry_.Find<T>();
        if (!cls) ThrowUnregisteredRoot(typeid(T).name());
        return std::static_pointer_cast<T>(Read(bytes, *cls));
    }

    // Called by members while values are stored, after the whole stream has been read.
    // The object a value refers to (null for null), and its class.
    std::shared_ptr<NrbfObject> ResolveObject(const NrbfValue& value, const NrbfMember& member, const NrbfClass** cls = nullptr);
    // Whether objects of `cls` are also of `target`'s type (`isA` answers that), asked once per pair.
    bool ClassIsA(const NrbfClass& cls, const NrbfClass& target, bool (*isA)(const NrbfClass&));
    // The text a value refers to, into `out`; false for null.
    bool TakeString(const NrbfValue& value, const NrbfMember& member, std::string& out);
    // The items of an array, or the first `_size` items of a list; empty for null. A list must
    // be of `element`; an array may also be of a class that `elementAccepted` takes.
    std::span<const NrbfValue> ResolveRefItems(const NrbfValue& value, const NrbfMember& member, const NrbfClass& element,
                                               bool list, bool (*elementAccepted)(const NrbfClass&) = nullptr);
    std::span<const NrbfValue> ResolvePrimitiveItems(const NrbfValue& value, const NrbfMember& member,
                                                     NrbfPrimitive primitive, bool list);
    [[noreturn]] void Fail(const std::string& message) const;

    const NrbfRegistry& registry() const { return registry_; }

private:
    struct ClassMeta {
        const NrbfClass* cls = nullptr;      // a registered class; null for a list
        const NrbfClass* element = nullptr;  // list of objects
        NrbfPrimitive primitive = NrbfPrimitive::None;  // list of primitives
        std::vector<NrbfMemberType> types;   // stream order
        std::vector<int> slot;               // stream member -> registered member (list: items, size, version)
    };
    // One object, string, array or list of the stream; small, as a stream holds thousands.
    struct Node {
        enum class Kind : std::uint8_t { Object, String, RefArray, PrimitiveArray, List };
        std::shared_ptr<NrbfObject> object;  // objects
        const ClassMeta* meta = nullptr;     // objects and lists
        const NrbfClass* element = nullptr;  // arrays and lists of objects
        // Objects and lists: their members (registered order) in pool_; arrays: their items in
        // items_; strings: first is the index in strings_.
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        std::int32_t id = 0;
        std::uint32_t uses = 0;  // references to it not yet stored: the last one takes the object or text
        NrbfObject* raw = nullptr;  // the object, also once a reference has taken it
        Kind kind = Kind::Object;
        NrbfPrimitive primitive = NrbfPrimitive::None;
        bool classRecord = false;  // its record holds the class metadata that later objects name
    };

    struct Frame {
        std::size_t node;
        std::size_t next;
    };
    // The working tables, handed from reader to reader on a thread: reading a save again
    // allocates next to nothing.
    struct Tables {
        std::vector<Node> nodes;
        std::vector<NrbfValue> pool, items, scratch;
        std::vector<std::string> strings;
        std::vector<std::uint32_t> denseIds;
        std::vector<std::uint8_t> state;
        std::vector<int> height;
        std::vector<Frame> stack;
    };
    static thread_local Tables spare_;

    void Reset(std::span<const std::uint8_t> bytes);
    void ClearTables();
    std::size_t Left() const { return static_cast<std::size_t>(end_ - pos_); }
    void Need(std::size_t n, const char* what) {
        if (Left() < n) [[unlikely]]
            FailEnd(what);
    }
    [[noreturn]] void FailEnd(const char* what) const;
    std::uint8_t U8(const char* what);
    std::int32_t I32(const char* what);
    std::uint64_t RawValue(NrbfPrimitive p, const char* what);
    std::string Text(const char* what);

    void ReadLibrary();
    std::int32_t ReadObject(NrbfRecord record, int depth);
    NrbfValue ReadValue(int depth, bool inArray, std::int64_t* nullRun);
    Node& NewNode(Node::Kind kind, std::int32_t id);
    const ClassMeta& ReadClassMeta(bool system);
    void ReadMemberTypes(std::int32_t count, std::vector<NrbfMemberType>& types);
    void ReadMembers(Node& node, int depth);
    void ReadRefArray(std::size_t node, std::int32_t length, int depth);  // by index: nested reads move the nodes
    void ReadPrimitiveItems(Node& node, std::int32_t length);
    bool IsGameLibrary(std::int32_t libraryId);
    const NrbfClass* DeclaredClass(const std::string& name, std::int32_t libraryId);
    void CheckGraph();
    std::span<NrbfValue> Values(const Node& node);
    std::size_t FindId(std::int32_t id) const;
    bool AddId(std::int32_t id, std::size_t index);
    Node& Target(const NrbfValue& value);
    [[noreturn]] void ThrowUnregisteredRoot(const char* type) const;

    const NrbfRegistry& registry_;
    NrbfLimits limits_;
    const std::uint8_t* begin_ = nullptr;
    const std::uint8_t* pos_ = nullptr;
    const std::uint8_t* end_ = nullptr;
    std::vector<Node> nodes_;  // by index while reading: nested reads move them
    std::vector<NrbfValue> pool_;                           // member values of every object
    std::vector<NrbfValue> items_;                          // items of every array
    std::vector<NrbfValue> scratch_;                        // items of the arrays being read, innermost last
    std::vector<std::string> strings_;
    std::vector<std::uint8_t> state_;  // CheckGraph's
    std::vector<int> height_;
    std::vector<Frame> stack_;
    std::vector<std::uint32_t> denseIds_;                   // small positive ids: index + 1, 0 for none
    std::unordered_map<std::int32_t, std::size_t> byId_;    // any other id
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::deque<ClassMeta> metas_;
    std::int64_t arrayItems_ = 0;
    struct ClassPair {
        const NrbfClass* cls;
        const NrbfClass* target;
        bool isA;
    };
    std::vector<ClassPair> isA_;  // answers of ClassIsA, kept from read to read
};

}  // namespace Engine
