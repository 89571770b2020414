/*
 * Turns a .NET binary serialisation stream into a tree of registered C++ objects, in three passes.
 * Read first parses the records into flat tables: nodes_ for objects, pool_ for member values,
 * items_ for array items and strings_ for text, with references still held as ids. CheckGraph then
 * turns ids into node indices, counts uses and refuses cycles. Last, the registered members store
 * their values, calling back into the Resolve functions and TakeString, which need the indices and
 * counts of the second pass. A broken rule throws NrbfError. The tables' storage passes from one
 * reader to the next on the same thread.
 */
#include "engine/persistence/NrbfReader.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "engine/persistence/DateTime.h"
#include "engine/persistence/NrbfError.h"

namespace Engine {
namespace {

// Together with the suffix this frames the element type of a generic list; ReadClassMeta cuts both
// off and parses what lies between.
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view kListSuffix = "]]";

constexpr std::uint32_t kShared = ~std::uint32_t{0};  // Node::uses of a target that is never taken

bool ValidBinaryType(std::uint8_t b) { return b <= static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray); }

// Value 4 has no primitive type. Null and String (17 and 18) pass here, so callers must refuse
// them: ReadMemberTypes does so by name, the array readers through their size of 0.
bool ValidPrimitive(std::uint8_t p) {
    return p >= 1 && p <= 18 && p != 4;
}

}  // namespace

// One set per thread, so no lock is needed.
thread_local NrbfReader::Tables NrbfReader::spare_;

// Swapping takes the spare storage and leaves empty tables behind. A second reader alive on the
// same thread therefore starts with empty tables instead of sharing these.
NrbfReader::NrbfReader(const NrbfRegistry& registry, NrbfLimits limits) : registry_(registry), limits_(limits) {
    nodes_.swap(spare_.nodes);
    pool_.swap(spare_.pool);
    items_.swap(spare_.items);
    scratch_.swap(spare_.scratch);
    strings_.swap(spare_.strings);
    denseIds_.swap(spare_.denseIds);
    state_.swap(spare_.state);
    height_.swap(spare_.height);
    stack_.swap(spare_.stack);
}

NrbfReader::~NrbfReader() {
    // Clearing comes first, so that the spare tables keep only capacity and no node holds an
    // object alive after the reader is gone.
    ClearTables();
    // Tables grown by an unusually large stream are let go.
    constexpr std::size_t kKeep = 1 << 16;
    // The limit counts elements, not bytes. Of two candidates the larger capacity stays as the
    // spare; the other is freed with this reader.
    auto keep = [&](auto& mine, auto& spare) {
        if (mine.capacity() <= kKeep && mine.capacity() > spare.capacity()) mine.swap(spare);
    };
    keep(nodes_, spare_.nodes);
    keep(pool_, spare_.pool);
    keep(items_, spare_.items);
    keep(scratch_, spare_.scratch);
    keep(strings_, spare_.strings);
    keep(denseIds_, spare_.denseIds);
    keep(state_, spare_.state);
    keep(height_, spare_.height);
    keep(stack_, spare_.stack);
}

// Keeps the capacity of the vectors. The state, height and stack tables are missing here because
// CheckGraph initialises them itself before use.
void NrbfReader::ClearTables() {
    nodes_.clear();
    byId_.clear();
    denseIds_.clear();
    pool_.clear();
    items_.clear();
    scratch_.clear();
    strings_.clear();
}

// The offset is the current read position. For errors found after parsing, in CheckGraph or while
// members are assigned, that is the end of the records and not the place of the faulty value.
void NrbfReader::Fail(const std::string& message) const {
    throw NrbfError(fmt::format("{} (at byte {})", message, pos_ - begin_));
}

void NrbfReader::ThrowUnregisteredRoot(const char* type) const {
    throw NrbfError(fmt::format("the root type {} is not registered", type));
}

// Only pointers into the bytes are kept, so the caller's buffer must stay alive and unchanged
// until Read returns. Nodes point into metas_, which is why the nodes are cleared before it.
void NrbfReader::Reset(std::span<const std::uint8_t> bytes) {
    begin_ = pos_ = bytes.data();
    end_ = bytes.data() + bytes.size();
    ClearTables();
    libraries_.clear();
    metas_.clear();
    arrayItems_ = 0;
}

void NrbfReader::FailEnd(const char* what) const { Fail(fmt::format("the stream ends inside {}", what)); }

// `what` names the part being read and serves only the error message.
std::uint8_t NrbfReader::U8(const char* what) {
    Need(1, what);
    return *pos_++;
}

// Assembled byte by byte, so the result does not depend on the host's byte order or alignment. The
// shifts are done unsigned: FE FF FF FF becomes 0xFFFFFFFE, which the final cast turns into -2.
std::int32_t NrbfReader::I32(const char* what) {
    Need(4, what);
    std::uint32_t v = std::uint32_t(pos_[0]) | std::uint32_t(pos_[1]) << 8 | std::uint32_t(pos_[2]) << 16 |
                      std::uint32_t(pos_[3]) << 24;
    pos_ += 4;
    return static_cast<std::int32_t>(v);
}

// The value is zero-extended, not sign-extended: an Int16 of -1 arrives as 0xFFFF, and whoever
// stores it must narrow it to its own type.
std::uint64_t NrbfReader::RawValue(NrbfPrimitive p, const char* what) {
    const int size = NrbfPrimitiveSize(p);
    if (size == 0) Fail(fmt::format("unsupported primitive type {} in {}", static_cast<int>(p), what));
    Need(static_cast<std::size_t>(size), what);
    std::uint64_t v = 0;
    for (int i = 0; i < size; ++i) v |= std::uint64_t(pos_[i]) << (8 * i);
    pos_ += size;
    // Checked here once, so a date-time taken from the tables is known to be one that
    // DateTime::FromRaw accepts.
    if (p == NrbfPrimitive::DateTime) {
        DateTime d;
        if (!DateTime::FromRaw(v, d)) Fail(fmt::format("a date-time out of range in {}", what));
    }
    return v;
}

// The length prefix holds 7 bits per byte, lowest first, with the top bit set while more follow.
// AC 02 gives 0x2C + (2 << 7) = 300.
std::string NrbfReader::Text(const char* what) {
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
        const std::uint8_t b = U8(what);
        // The fifth byte is shifted by 28, which leaves room for 3 bits. The mask also covers the
        // continuation bit, so the loop ends here at the latest.
        if (i == 4 && (b & 0xF8)) Fail(fmt::format("a string length of more than 31 bits in {}", what));
        length |= std::uint32_t(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) break;
    }
    // Both checks come before the string is built, so a false length cannot cause a large
    // allocation.
    if (length > limits_.maxStringBytes) Fail(fmt::format("a string of {} bytes in {}", length, what));
    Need(length, what);
    std::string s(reinterpret_cast<const char*>(pos_), length);
    pos_ += length;
    return s;
}

std::shared_ptr<NrbfObject> NrbfReader::Read(std::span<const std::uint8_t> bytes, const NrbfClass& rootClass) {
    Reset(bytes);
    // Checked after Reset because Fail computes its offset from the pointers set there.
    if (bytes.size() > limits_.maxStreamBytes) Fail(fmt::format("a stream of {} bytes is too large", bytes.size()));
    if (bytes.empty()) Fail("the stream is empty");
    // Every member value takes at least a byte: size the pool from the stream.
    pool_.reserve(std::min<std::size_t>(bytes.size() / 8, static_cast<std::size_t>(limits_.maxObjects)));
    if (U8("the header") != static_cast<std::uint8_t>(NrbfRecord::SerializedStreamHeader))
        Fail("the stream does not start with a serialisation header");
    const std::int32_t rootId = I32("the header");
    I32("the header");  // header id: unused
    const std::int32_t major = I32("the header");
    const std::int32_t minor = I32("the header");
    if (major != 1 || minor != 0) Fail(fmt::format("unsupported format version {}.{}", major, minor));

    for (;;) {
        const auto record = static_cast<NrbfRecord>(U8("a record"));
        if (record == NrbfRecord::MessageEnd) break;
        if (record == NrbfRecord::BinaryLibrary) {
            ReadLibrary();
            continue;
        }
        // Top-level objects start at depth 1. The returned id is not needed, since the node can be
        // found by its id later.
        ReadObject(record, 1);
    }

    // Looked up only now, because the header names the root before any object has been read.
    const std::size_t root = FindId(rootId);
    if (root == SIZE_MAX) Fail(fmt::format("the root object {} is missing", rootId));
    const Node& rootNode = nodes_[root];
    // The class must be exactly rootClass; a derived class is refused as well.
    if (rootNode.kind != Node::Kind::Object || rootNode.meta->cls != &rootClass)
        Fail(fmt::format("the root is {}, not {}",
                         rootNode.kind == Node::Kind::Object ? rootNode.meta->cls->name() : std::string("not a class object"),
                         rootClass.name()));

    // Has to run before any Assign: Target reads the indices it stores, and the Resolve functions
    // rely on its use counts.
    CheckGraph();
    // Copied before the members are assigned, since a member of some other object may refer to the
    // root and move node.object away.
    std::shared_ptr<NrbfObject> result = rootNode.object;
    for (Node& node : nodes_) {
        if (node.kind != Node::Kind::Object) continue;
        const auto& members = node.meta->cls->members();
        // Values lie in the order of the registered members, whatever order the stream had. `raw`
        // is used because `object` may already have been moved into the member that refers to it.
        for (std::size_t i = 0; i < members.size(); ++i) members[i]->Assign(*this, *node.raw, pool_[node.first + i]);
    }
    ClearTables();
    return result;
}

// The dense table holds index + 1, so that 0 can mean absent. A miss there still goes on to the
// map, because an id may have been put there while the bound was lower than it is now. SIZE_MAX
// means not found.
std::size_t NrbfReader::FindId(std::int32_t id) const {
    if (id > 0 && static_cast<std::size_t>(id) < denseIds_.size()) {
        const std::uint32_t v = denseIds_[static_cast<std::size_t>(id)];
        if (v) return v - 1;
    }
    auto it = byId_.find(id);
    return it == byId_.end() ? SIZE_MAX : it->second;
}

// `index` is the position the node is about to take. Returns false, and changes nothing, when the
// id is already known.
bool NrbfReader::AddId(std::int32_t id, std::size_t index) {
    if (FindId(id) != SIZE_MAX) return false;
    // Writers number objects from 1 upwards; such ids index a table that grows with the
    // objects read, never with what an id claims.
    const std::size_t bound = 4 * (nodes_.size() + 256);
    // With no nodes yet the bound is 4 * 256 = 1024: id 1000 makes the table min(1024, 2016) =
    // 1024 entries long, while id 5000 goes to the map, as do negative ids.
    if (id > 0 && static_cast<std::size_t>(id) < bound) {
        if (denseIds_.size() <= static_cast<std::size_t>(id)) denseIds_.resize(std::min(bound, 2 * static_cast<std::size_t>(id) + 16), 0);
        denseIds_[static_cast<std::size_t>(id)] = static_cast<std::uint32_t>(index + 1);
        return true;
    }
    byId_.emplace(id, index);
    return true;
}

// The span points into pool_ or items_ and is invalid once that table grows. Strings have no
// values, so CheckGraph treats them as leaves.
std::span<NrbfValue> NrbfReader::Values(const Node& node) {
    switch (node.kind) {
        case Node::Kind::Object:
        case Node::Kind::List: return std::span<NrbfValue>(pool_.data() + node.first, node.count);
        case Node::Kind::RefArray:
        case Node::Kind::PrimitiveArray: return std::span<NrbfValue>(items_.data() + node.first, node.count);
        case Node::Kind::String: break;
    }
    return {};
}

// A second definition of an id is refused even when the name is the same.
void NrbfReader::ReadLibrary() {
    const std::int32_t id = I32("a library record");
    std::string name = Text("a library name");
    if (static_cast<std::int32_t>(libraries_.size()) >= limits_.maxLibraries) Fail("too many library records");
    if (!libraries_.emplace(id, std::move(name)).second) Fail(fmt::format("library id {} is defined twice", id));
}

// The whole library string must match the registry's. An id that no library record has defined so
// far is an error, not a false.
bool NrbfReader::IsGameLibrary(std::int32_t libraryId) {
    auto it = libraries_.find(libraryId);
    if (it == libraries_.end()) Fail(fmt::format("library id {} is not defined", libraryId));
    return it->second == registry_.gameLibrary();
}

const NrbfClass* NrbfReader::DeclaredClass(const std::string& name, std::int32_t libraryId) {
    // IsGameLibrary has already failed for an unknown id, so the lookup in the message finds an
    // existing entry and inserts nothing.
    if (!IsGameLibrary(libraryId))
        Fail(fmt::format("class \"{}\" of library \"{}\" is not accepted", name, libraries_[libraryId]));
    const NrbfClass* cls = registry_.Find(name);
    if (!cls) Fail(fmt::format("class \"{}\" is not accepted", name));
    return cls;
}

// The reference is valid only until the next node is added, as nodes_ may then move.
NrbfReader::Node& NrbfReader::NewNode(Node::Kind kind, std::int32_t id) {
    if (id == 0) Fail("an object id of 0");
    if (static_cast<std::int32_t>(nodes_.size()) >= limits_.maxObjects) Fail("too many objects");
    // Must come before emplace_back: the size before insertion is the index of the new node.
    if (!AddId(id, nodes_.size())) Fail(fmt::format("object id {} is defined twice", id));
    Node& node = nodes_.emplace_back();
    node.kind = kind;
    node.id = id;
    return node;
}

// Two passes, because the stream first lists the type bytes of all members and only then the extra
// data of those that have any.
void NrbfReader::ReadMemberTypes(std::int32_t count, std::vector<NrbfMemberType>& types) {
    types.resize(static_cast<std::size_t>(count));
    for (auto& t : types) {
        const std::uint8_t b = U8("member types");
        if (!ValidBinaryType(b)) Fail(fmt::format("unknown member type {}", b));
        t.binary = static_cast<NrbfBinaryType>(b);
    }
    for (auto& t : types) {
        switch (t.binary) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray: {
                const std::uint8_t p = U8("member types");
                if (!ValidPrimitive(p) || p == static_cast<std::uint8_t>(NrbfPrimitive::Null) ||
                    p == static_cast<std::uint8_t>(NrbfPrimitive::String))
                    Fail(fmt::format("unknown primitive type {}", p));
                t.primitive = static_cast<NrbfPrimitive>(p);
                break;
            }
            case NrbfBinaryType::SystemClass: t.className = Text("a member type name"); break;
            case NrbfBinaryType::Class: {
                t.className = Text("a member type name");
                // The library must already be defined at this point. A class of another library is
                // not refused here but recorded as such, and the check of the member's type
                // decides.
                t.gameLibrary = IsGameLibrary(I32("a member type library"));
                break;
            }
            // String, Object, ObjectArray and StringArray carry no extra data in the stream.
            default: break;
        }
    }
}

// Reads the layout of a class and checks it against the registry. The result's `slot` maps a
// position in the stream to the index of the registered member: with members a, b registered and
// b, a in the stream, it is {1, 0}.
const NrbfReader::ClassMeta& NrbfReader::ReadClassMeta(bool system) {
    std::string name = Text("a class name");
    const std::int32_t count = I32("a member count");
    if (count < 0 || count > limits_.maxMembers) Fail(fmt::format("class \"{}\" has {} members", name, count));
    // A name takes at least its length byte, so a count larger than the bytes left is refused
    // before the vector is allocated.
    Need(static_cast<std::size_t>(count), "member names");
    std::vector<std::string> names(static_cast<std::size_t>(count));
    for (auto& n : names) n = Text("a member name");
    ClassMeta meta;
    ReadMemberTypes(count, meta.types);
    meta.slot.assign(static_cast<std::size_t>(count), -1);

    if (!system) {
        // The library id follows the member types in the stream, so the class can be looked up
        // only after those have been read.
        meta.cls = DeclaredClass(name, I32("a class library"));
        if (meta.cls->isInterface()) Fail(fmt::format("\"{}\" is an interface and has no objects", name));
        const auto& members = meta.cls->members();
        // Equal counts, known names and no duplicates together mean that each registered member
        // appears exactly once. ReadMembers therefore fills all slots of an object.
        if (members.size() != names.size())
            Fail(fmt::format("class \"{}\" has {} members, expected {}", name, count, members.size()));
        std::vector<bool> seen(members.size(), false);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const int j = meta.cls->FindMember(names[i]);
            if (j < 0) Fail(fmt::format("class \"{}\" has no member \"{}\"", name, names[i]));
            if (seen[static_cast<std::size_t>(j)]) Fail(fmt::format("member \"{}\" of \"{}\" appears twice", names[i], name));
            seen[static_cast<std::size_t>(j)] = true;
            const NrbfMember& member = *members[static_cast<std::size_t>(j)];
            // Decides on the stated type alone. The class of the object actually referred to is
            // known only when the member is assigned.
            if (!member.Accepts(meta.types[i], registry_)) {
                const NrbfMemberType declared = member.Type();
                const bool objects = declared.binary == NrbfBinaryType::Class && declared.gameLibrary;
                Fail(fmt::format("member \"{}\" of \"{}\" is a {}{}, expected a {}{}", names[i], name, meta.types[i].Describe(),
                                 meta.types[i].binary == NrbfBinaryType::Class && !meta.types[i].gameLibrary ? " of another library" : "",
                                 declared.Describe(), objects ? " or a class assignable to it" : ""));
            }
            meta.slot[i] = j;
        }
    } else {
        // The only system class accepted: the generic list of a registered class or of a primitive.
        if (name.size() <= kListPrefix.size() + kListSuffix.size() || !name.starts_with(kListPrefix) ||
            !name.ends_with(kListSuffix))
            Fail(fmt::format("system class \"{}\" is not accepted", name));
        const std::string inner = name.substr(kListPrefix.size(), name.size() - kListPrefix.size() - kListSuffix.size());
        // Splits at the first separator, because the library name may itself contain commas: "A.B,
        // L, x" gives element "A.B" and library "L, x".
        const auto comma = inner.find(", ");
        if (comma == std::string::npos) Fail(fmt::format("system class \"{}\" is not accepted", name));
        const std::string element = inner.substr(0, comma);
        const std::string library = inner.substr(comma + 2);
        NrbfMemberType items;
        if (library == registry_.gameLibrary()) {
            meta.element = registry_.Find(element);
            if (!meta.element) Fail(fmt::format("list of \"{}\" is not accepted", element));
            // The list's backing array is described as a class named after the element with "[]"
            // appended, such as "A.B[]".
            items = {NrbfBinaryType::Class, NrbfPrimitive::None, element + "[]", true};
        } else if (library == NrbfRegistry::kSystemLibrary) {
            // The size test skips the types that RawValue cannot read, Decimal among them, and the
            // unused value 4.
            for (std::uint8_t p = 1; p <= 16; ++p)
                if (NrbfPrimitiveSize(static_cast<NrbfPrimitive>(p)) > 0 &&
                    NrbfRegistry::PrimitiveTypeName(static_cast<NrbfPrimitive>(p)) == element)
                    meta.primitive = static_cast<NrbfPrimitive>(p);
            if (meta.primitive == NrbfPrimitive::None) Fail(fmt::format("list of \"{}\" is not accepted", element));
            items = {NrbfBinaryType::PrimitiveArray, meta.primitive, {}, false};
        } else {
            Fail(fmt::format("system class \"{}\" is not accepted", name));
        }
        if (count != 3) Fail(fmt::format("list class has {} members, expected 3", count));
        const NrbfMemberType int32{NrbfBinaryType::Primitive, NrbfPrimitive::Int32, {}, false};
        for (std::size_t i = 0; i < 3; ++i) {
            // These fixed slots are what the Resolve functions rely on: the items are at `first`,
            // the size at `first` + 1. The version is read but not used there.
            int j = names[i] == "_items" ? 0 : names[i] == "_size" ? 1 : names[i] == "_version" ? 2 : -1;
            if (j < 0) Fail(fmt::format("list class has no member \"{}\"", names[i]));
            // Unfilled slots hold -1, so finding j means that this name has come before. With
            // three names and no repeats, all three members are present.
            if (std::find(meta.slot.begin(), meta.slot.end(), j) != meta.slot.end())
                Fail(fmt::format("list member \"{}\" appears twice", names[i]));
            if (!(meta.types[i] == (j == 0 ? items : int32)))
                Fail(fmt::format("list member \"{}\" is a {}", names[i], meta.types[i].Describe()));
            meta.slot[i] = j;
        }
    }
    // Nodes keep pointers to these entries, and ReadMembers holds a reference while nested classes
    // are added, so metas_ must be a container that does not move its elements as it grows.
    return metas_.emplace_back(std::move(meta));
}

// Reads the rest of a record whose type byte is already consumed, adds its node and returns its
// id. Recursion runs through ReadMembers or ReadRefArray and ReadValue, and the depth limit bounds
// it before the call stack does.
std::int32_t NrbfReader::ReadObject(NrbfRecord record, int depth) {
    if (depth > limits_.maxDepth) Fail("objects nested too deeply");
    switch (record) {
        case NrbfRecord::ClassWithMembersAndTypes:
        case NrbfRecord::SystemClassWithMembersAndTypes: {
            const std::int32_t id = I32("a class record");
            const ClassMeta& meta = ReadClassMeta(record == NrbfRecord::SystemClassWithMembersAndTypes);
            Node& node = NewNode(meta.cls ? Node::Kind::Object : Node::Kind::List, id);
            node.meta = &meta;
            // Only records that spell out their layout are marked. A later ClassWithId must name
            // such an object, not one that itself borrowed its layout.
            node.classRecord = true;
            if (meta.cls) {
                // The object exists from here on but stays unfilled until the last pass of Read.
                node.object = meta.cls->Create();
                node.raw = node.object.get();
            }
            // May add nodes and so move `node`, which is why the id is returned from the local
            // copy.
            ReadMembers(node, depth);
            return id;
        }
        case NrbfRecord::ClassWithId: {
            const std::int32_t id = I32("a class record");
            const std::int32_t metaId = I32("a class record");
            // Looked up before the new node is added, so a record cannot name itself as the source
            // of its layout.
            const std::size_t owner = FindId(metaId);
            if (owner == SIZE_MAX || !nodes_[owner].classRecord)
                Fail(fmt::format("object {} refers to undefined class metadata {}", id, metaId));
            const ClassMeta* meta = nodes_[owner].meta;
            Node& node = NewNode(meta->cls ? Node::Kind::Object : Node::Kind::List, id);
            node.meta = meta;
            if (meta->cls) {
                node.object = meta->cls->Create();
                node.raw = node.object.get();
            }
            ReadMembers(node, depth);
            return id;
        }
        case NrbfRecord::BinaryObjectString: {
            const std::int32_t id = I32("a string record");
            std::string text = Text("a string record");
            // The node keeps the index that the push_back on the next line fills; the two must
            // stay together.
            NewNode(Node::Kind::String, id).first = static_cast<std::uint32_t>(strings_.size());
            strings_.push_back(std::move(text));
            return id;
        }
        case NrbfRecord::BinaryArray: {
            const std::int32_t id = I32("an array record");
            const std::uint8_t shape = U8("an array record");
            if (shape != 0) Fail(fmt::format("array shape {} is not accepted", shape));
            const std::int32_t rank = I32("an array record");
            if (rank != 1) Fail(fmt::format("array rank {} is not accepted", rank));
            const std::int32_t length = I32("an array record");
            const std::uint8_t type = U8("an array record");
            if (type == static_cast<std::uint8_t>(NrbfBinaryType::Class)) {
                std::string element = Text("an array element type");
                const NrbfClass* cls = DeclaredClass(element, I32("an array element library"));
                NewNode(Node::Kind::RefArray, id).element = cls;
                // Passes the index instead of a reference, because elements read inline add nodes
                // and may move this one.
                ReadRefArray(nodes_.size() - 1, length, depth);
            } else if (type == static_cast<std::uint8_t>(NrbfBinaryType::Primitive)) {
                const std::uint8_t p = U8("an array element type");
                if (!ValidPrimitive(p)) Fail(fmt::format("unknown primitive type {}", p));
                Node& node = NewNode(Node::Kind::PrimitiveArray, id);
                node.primitive = static_cast<NrbfPrimitive>(p);
                // A reference is fine here: primitive items add no nodes. `primitive` must be set
                // first, since it determines the item size.
                ReadPrimitiveItems(node, length);
            } else {
                Fail(fmt::format("array element type {} is not accepted", type));
            }
            return id;
        }
        case NrbfRecord::ArraySinglePrimitive: {
            const std::int32_t id = I32("an array record");
            const std::int32_t length = I32("an array record");
            const std::uint8_t p = U8("an array record");
            if (!ValidPrimitive(p)) Fail(fmt::format("unknown primitive type {}", p));
            Node& node = NewNode(Node::Kind::PrimitiveArray, id);
            node.primitive = static_cast<NrbfPrimitive>(p);
            ReadPrimitiveItems(node, length);
            return id;
        }
        case NrbfRecord::ClassWithMembers:
        case NrbfRecord::SystemClassWithMembers:
            // Without member types the reader could not tell which values are raw primitives and
            // which are records.
            Fail("class records without member types are not accepted");
        // Object and string arrays in their short record forms end here too, so reference arrays
        // come only from BinaryArray with a class element.
        default: Fail(fmt::format("unexpected record type {}", static_cast<int>(record)));
    }
}

// The node's `meta` must be set. Values arrive in stream order and are stored in slot order.
void NrbfReader::ReadMembers(Node& node, int depth) {
    const ClassMeta& meta = *node.meta;
    // The object's slots come first; nested objects append theirs after them.
    node.first = static_cast<std::uint32_t>(pool_.size());
    node.count = static_cast<std::uint32_t>(meta.cls ? meta.cls->members().size() : 3);
    // New values start as Null. All slots are reserved at once, so an object's values stay
    // contiguous even when nested objects add their own in between.
    pool_.resize(pool_.size() + node.count);
    // Copied to the node so that the Resolve functions can check the element type of a list as
    // they do that of an array.
    if (!meta.cls) node.element = meta.element, node.primitive = meta.primitive;
    const std::uint32_t first = node.first;
    // From here on nested objects may be read, which may move `node`: it is not used again.
    for (std::size_t i = 0; i < meta.types.size(); ++i) {
        const NrbfMemberType& type = meta.types[i];
        NrbfValue value;
        if (type.binary == NrbfBinaryType::Primitive) {
            // A primitive member has no record byte of its own; its width comes from the class
            // layout alone.
            value.kind = NrbfValue::Kind::Primitive;
            value.primitive = type.primitive;
            value.bits = RawValue(type.primitive, "a member value");
        } else {
            value = ReadValue(depth, false, nullptr);
        }
        // Indexed afresh through pool_, since reading the value may have grown and moved it.
        pool_[first + static_cast<std::size_t>(meta.slot[i])] = value;
    }
}

// Reads one value that is stated as a record. `nullRun` receives the number of nulls the record
// stands for, 1 for a single null and 0 for a reference; it may be null only when `inArray` is
// false.
NrbfValue NrbfReader::ReadValue(int depth, bool inArray, std::int64_t* nullRun) {
    for (;;) {
        const auto record = static_cast<NrbfRecord>(U8("a member value"));
        NrbfValue value;
        switch (record) {
            // A library record may stand before the object that needs it. It is not a value, so
            // reading goes on.
            case NrbfRecord::BinaryLibrary: ReadLibrary(); continue;
            case NrbfRecord::ObjectNull:
                if (nullRun) *nullRun = 1;
                return value;
            case NrbfRecord::ObjectNullMultiple256:
            case NrbfRecord::ObjectNullMultiple: {
                if (!inArray) Fail("a run of nulls outside an array");
                const std::int64_t n = record == NrbfRecord::ObjectNullMultiple256 ? U8("a null run") : I32("a null run");
                // The 32-bit form can be negative, and a run of 0 would let an array loop go on
                // without gaining an item.
                if (n < 1) Fail(fmt::format("a run of {} nulls", n));
                *nullRun = n;
                return value;
            }
            case NrbfRecord::MemberReference: {
                value.kind = NrbfValue::Kind::Ref;
                value.id = I32("a reference");
                if (value.id == 0) Fail("a reference to object id 0");
                if (nullRun) *nullRun = 0;
                return value;
            }
            case NrbfRecord::BinaryObjectString:
            case NrbfRecord::ClassWithId:
            case NrbfRecord::ClassWithMembersAndTypes:
            case NrbfRecord::SystemClassWithMembersAndTypes:
            case NrbfRecord::BinaryArray:
            case NrbfRecord::ArraySinglePrimitive:
                value.kind = NrbfValue::Kind::Ref;
                // An inline object becomes a reference to its own id, so CheckGraph and the
                // members need not know whether it was nested or defined elsewhere.
                value.id = ReadObject(record, depth + 1);
                if (nullRun) *nullRun = 0;
                return value;
            default: Fail(fmt::format("unexpected record type {} as a member value", static_cast<int>(record)));
        }
    }
}

// `node` is an index into nodes_, which may move while elements are read.
void NrbfReader::ReadRefArray(std::size_t node, std::int32_t length, int depth) {
    if (length < 0 || length > limits_.maxArrayLength) Fail(fmt::format("an array of {} items", length));
    // Added up before any item is stored, so that many arrays within the single limit still cannot
    // exceed the total.
    arrayItems_ += length;
    if (arrayItems_ > limits_.maxArrayItemsTotal) Fail("too many array items in the stream");
    // Nested objects may be read in between, arrays among them: the items gather on a stack
    // and move to the array pool once the array is complete.
    const std::size_t base = scratch_.size();
    const auto want = static_cast<std::size_t>(length);
    while (scratch_.size() - base < want) {
        std::int64_t run = 0;
        NrbfValue v = ReadValue(depth, true, &run);
        if (v.kind == NrbfValue::Kind::Null) {
            // With 5 items wanted and 2 gathered, a run of 3 just fits and a run of 4 fails. The
            // check precedes the resize, which adds the nulls.
            if (run > static_cast<std::int64_t>(want - (scratch_.size() - base))) Fail("a run of nulls past the end of its array");
            scratch_.resize(scratch_.size() + static_cast<std::size_t>(run));
        } else {
            scratch_.push_back(v);
        }
    }
    // Taken only now, because nested arrays have appended their items in the meantime.
    nodes_[node].first = static_cast<std::uint32_t>(items_.size());
    nodes_[node].count = static_cast<std::uint32_t>(want);
    items_.insert(items_.end(), scratch_.begin() + static_cast<std::ptrdiff_t>(base), scratch_.end());
    scratch_.resize(base);
}

void NrbfReader::ReadPrimitiveItems(Node& node, std::int32_t length) {
    const int size = NrbfPrimitiveSize(node.primitive);
    if (size == 0) Fail(fmt::format("arrays of primitive type {} are not accepted", static_cast<int>(node.primitive)));
    if (length < 0 || length > limits_.maxArrayLength) Fail(fmt::format("an array of {} items", length));
    // The bytes must be present before the items are allocated; each stored value is larger than
    // the bytes it is read from.
    Need(static_cast<std::size_t>(length) * static_cast<std::size_t>(size), "an array");
    arrayItems_ += length;
    if (arrayItems_ > limits_.maxArrayItemsTotal) Fail("too many array items in the stream");
    node.first = static_cast<std::uint32_t>(items_.size());
    node.count = static_cast<std::uint32_t>(length);
    items_.resize(items_.size() + static_cast<std::size_t>(length));
    // Values takes its span after the resize, and nothing in the loop grows items_.
    for (auto& v : Values(node)) {
        v.kind = NrbfValue::Kind::Primitive;
        v.primitive = node.primitive;
        v.bits = RawValue(node.primitive, "an array");
    }
}

// After CheckGraph every reference holds its target's index in `bits`.
NrbfReader::Node& NrbfReader::Target(const NrbfValue& value) { return nodes_[static_cast<std::size_t>(value.bits)]; }

// Uses its own stack instead of recursion. Each node is expanded once, so each reference is
// resolved and counted exactly once.
void NrbfReader::CheckGraph() {
    // Depth-first over every object: a reference back into the current path is a cycle; the
    // longest chain of references must stay within the depth limit.
    const std::size_t n = nodes_.size();
    std::vector<std::uint8_t>& state = state_;  // 0 new, 1 on the path, 2 done
    state.assign(n, 0);
    std::vector<int>& height = height_;
    height.assign(n, 1);
    std::vector<Frame>& stack = stack_;
    stack.clear();
    // Starting from every node also covers objects that the root does not reach, since Read
    // assigns their members as well.
    for (std::size_t start = 0; start < n; ++start) {
        if (state[start]) continue;
        stack.push_back({start, 0});
        state[start] = 1;
        while (!stack.empty()) {
            // Refers into the stack and is invalid after a push, so each push below is followed by
            // going round the loop again.
            Frame& f = stack.back();
            const std::span<NrbfValue> values = Values(nodes_[f.node]);
            if (f.next < values.size()) {
                NrbfValue& v = values[f.next++];
                if (v.kind != NrbfValue::Kind::Ref) continue;
                const std::size_t t = FindId(v.id);
                if (t == SIZE_MAX) Fail(fmt::format("a reference to undefined object id {}", v.id));
                // From here on `bits` is what Target uses; the id remains for messages.
                v.bits = t;
                // A member is stored once; an array's items are stored again for every member
                // that holds the array: those targets are never taken.
                std::uint32_t& uses = nodes_[t].uses;
                // Two members referring to one string give 2. One member and one array item give
                // kShared, in either order, because kShared is never left again. A list counts as
                // a holder of the shared kind, too.
                uses = nodes_[f.node].kind == Node::Kind::Object && uses != kShared ? uses + 1 : kShared;
                // An object that refers to itself is caught as well, as it is on the path while
                // its own values are walked.
                if (state[t] == 1) Fail(fmt::format("object {} is part of a cycle of references", v.id));
                if (state[t] == 0) {
                    state[t] = 1;
                    stack.push_back({t, 0});
                } else {
                    // The target is finished, so its height is final and can be used without
                    // walking it again.
                    height[f.node] = std::max(height[f.node], height[t] + 1);
                }
                continue;
            }
            state[f.node] = 2;
            if (height[f.node] > limits_.maxDepth) Fail("references chained too deeply");
            const std::size_t done = f.node;
            stack.pop_back();
            // Passes the finished height up to the referrer. An object holding a list of objects
            // without references has height 4: object, list, array, object.
            if (!stack.empty()) height[stack.back().node] = std::max(height[stack.back().node], height[done] + 1);
        }
    }
}

// Null gives a null pointer and leaves `cls` untouched. The object's class is not compared with
// the member's here; it is handed out through `cls` so that the caller can check it before
// casting.
std::shared_ptr<NrbfObject> NrbfReader::ResolveObject(const NrbfValue& value, const NrbfMember& member, const NrbfClass** cls) {
    if (value.kind == NrbfValue::Kind::Null) return nullptr;
    if (value.kind != NrbfValue::Kind::Ref) Fail(fmt::format("member \"{}\" holds a primitive", member.name()));
    Node& node = Target(value);
    if (node.kind != Node::Kind::Object) Fail(fmt::format("member \"{}\" refers to something other than an object", member.name()));
    if (cls) *cls = node.meta->cls;
    // The count falls with each call, so a member must resolve a reference only once per
    // assignment. A second call could find the pointer already moved out.
    if (node.uses != kShared && --node.uses == 0) return std::move(node.object);  // the last reference: no copy needed
    return node.object;
}

// Remembers the answer per pair of classes. The pair is the whole key, so `isA` must always give
// the same answer for the same pair. Reset keeps the entries, as they do not depend on a stream.
bool NrbfReader::ClassIsA(const NrbfClass& cls, const NrbfClass& target, bool (*isA)(const NrbfClass&)) {
    for (const ClassPair& p : isA_)
        if (p.cls == &cls && p.target == &target) return p.isA;
    const bool answer = isA(cls);
    isA_.push_back({&cls, &target, answer});
    return answer;
}

// Returns false for null and leaves `out` as it was, which lets the caller tell null from an empty
// string.
bool NrbfReader::TakeString(const NrbfValue& value, const NrbfMember& member, std::string& out) {
    if (value.kind == NrbfValue::Kind::Null) return false;
    if (value.kind != NrbfValue::Kind::Ref) Fail(fmt::format("member \"{}\" holds a primitive", member.name()));
    Node& node = Target(value);
    if (node.kind != Node::Kind::String) Fail(fmt::format("member \"{}\" refers to something other than a string", member.name()));
    std::string& text = strings_[node.first];
    // The text is moved out only for the last counted reference; with two members, the first gets
    // a copy and the second the original.
    if (node.uses != kShared && --node.uses == 0)
        out = std::move(text);
    else
        out = text;
    return true;
}

// Returns a view into items_, to be used before Read clears the tables. Null and an empty array
// both give an empty span. `elementAccepted` widens the element check for arrays only; a list must
// have exactly the element class.
std::span<const NrbfValue> NrbfReader::ResolveRefItems(const NrbfValue& value, const NrbfMember& member,
                                                       const NrbfClass& element, bool list,
                                                       bool (*elementAccepted)(const NrbfClass&)) {
    if (value.kind == NrbfValue::Kind::Null) return {};
    Node* node = &Target(value);
    std::size_t size = 0;
    if (list) {
        if (node->kind != Node::Kind::List || node->element != &element)
            Fail(fmt::format("member \"{}\" refers to something other than a list of {}", member.name(), element.name()));
        // Copied out of slot 1, the list's size, before `node` is redirected from the list to its
        // backing array.
        const NrbfValue sizeValue = pool_[node->first + 1];
        if (pool_[node->first].kind == NrbfValue::Kind::Null) Fail(fmt::format("the list in \"{}\" has no items", member.name()));
        node = &Target(pool_[node->first]);
        size = static_cast<std::uint32_t>(sizeValue.bits);
        if (node->kind != Node::Kind::RefArray || node->element != &element)
            Fail(fmt::format("the items of \"{}\" are not an array of {}", member.name(), element.name()));
        // The backing array may be longer than the list: size 3 over 4 items is valid and yields
        // the first 3. A size of -1 is caught by the signed test.
        if (static_cast<std::int32_t>(sizeValue.bits) < 0 || size > node->count)
            Fail(fmt::format("the list in \"{}\" has size {} but {} items", member.name(),
                             static_cast<std::int32_t>(sizeValue.bits), node->count));
    } else {
        if (node->kind != Node::Kind::RefArray ||
            (node->element != &element && !(elementAccepted && elementAccepted(*node->element))))
            Fail(fmt::format("member \"{}\" refers to something other than an array of {}", member.name(), element.name()));
        size = node->count;
    }
    return Values(*node).first(size);
}

// Follows the same steps as ResolveRefItems, but compares the primitive type where that compares
// the element class. Each returned value holds one item in `bits`.
std::span<const NrbfValue> NrbfReader::ResolvePrimitiveItems(const NrbfValue& value, const NrbfMember& member,
                                                             NrbfPrimitive primitive, bool list) {
    if (value.kind == NrbfValue::Kind::Null) return {};
    Node* node = &Target(value);
    std::size_t size = 0;
    if (list) {
        // A list of objects fails here too, since its node has `primitive` None.
        if (node->kind != Node::Kind::List || node->primitive != primitive)
            Fail(fmt::format("member \"{}\" refers to something other than its list", member.name()));
        const NrbfValue sizeValue = pool_[node->first + 1];
        if (pool_[node->first].kind == NrbfValue::Kind::Null) Fail(fmt::format("the list in \"{}\" has no items", member.name()));
        node = &Target(pool_[node->first]);
        if (node->kind != Node::Kind::PrimitiveArray || node->primitive != primitive)
            Fail(fmt::format("the items of \"{}\" are of another type", member.name()));
        size = static_cast<std::uint32_t>(sizeValue.bits);
        if (static_cast<std::int32_t>(sizeValue.bits) < 0 || size > node->count)
            Fail(fmt::format("the list in \"{}\" has size {} but {} items", member.name(),
                             static_cast<std::int32_t>(sizeValue.bits), node->count));
    } else {
        if (node->kind != Node::Kind::PrimitiveArray || node->primitive != primitive)
            Fail(fmt::format("member \"{}\" refers to something other than its array", member.name()));
        size = node->count;
    }
    // Cuts the view to the list's size, so that unused capacity at the end of the backing array
    // never reaches the member.
    return Values(*node).first(size);
}

}  // namespace Engine
