/*
 * Turns an object graph into one stream of bytes. Write emits the header and the root's record,
 * then drains a queue: a member that refers to an object, array or list writes only a reference
 * with a new id and queues the target, so the call depth does not grow with the graph. Array and
 * list items wait in shared pools until their record's turn. Ids are kept in the objects
 * themselves, marked with a stamp for the current write, so one graph must not be written by two
 * writers at once, and its objects must live until Write returns.
 */
#include "engine/persistence/NrbfWriter.h"

#include <atomic>
#include <bit>
#include <cstring>

#include <fmt/format.h>

#include "engine/persistence/NrbfError.h"

namespace Engine {

thread_local NrbfWriter::Lists NrbfWriter::spare_;

// Swapping takes over the capacity left by the last writer on this thread; a second writer alive
// at the same time simply starts with empty lists.
NrbfWriter::NrbfWriter(const NrbfRegistry& registry) : registry_(registry) {
    queue_.swap(spare_.queue);
    refPool_.swap(spare_.refs);
    valuePool_.swap(spare_.values);
}

NrbfWriter::~NrbfWriter() {
    // Lists grown by an unusually large graph are let go.
    constexpr std::size_t kKeep = 1 << 16;
    // A list goes back only if it is larger than the spare one and holds room for at most 65536
    // elements; the limit counts elements, not bytes.
    auto keep = [&](auto& mine, auto& spare) {
        mine.clear();
        if (mine.capacity() <= kKeep && mine.capacity() > spare.capacity()) mine.swap(spare);
    };
    keep(queue_, spare_.queue);
    keep(refPool_, spare_.refs);
    keep(valuePool_, spare_.values);
}

std::vector<std::uint8_t> NrbfWriter::Write(const NrbfObject& root) {
    out_.clear();
    queue_.clear();
    next_ = 0;
    refPool_.clear();
    valuePool_.clear();
    // Shared by all writers on all threads, so that each write gets its own stamp and ids left in
    // objects by an earlier write count as unset. The loop skips 0 when the counter wraps.
    static std::atomic<std::uint32_t> stamps{0};
    do stamp_ = stamps.fetch_add(1, std::memory_order_relaxed) + 1;
    while (stamp_ == 0);
    // These tables map a class index to the id of the record that holds its metadata, 0 for none
    // yet. They are sized here, so classes must be registered before the write starts.
    classMeta_.assign(registry_.size(), 0);
    refListMeta_.assign(registry_.size(), 0);
    primitiveListMeta_.fill(0);
    gameLibraryId_ = 0;
    nextId_ = 1;
    // A game writes the same save again and again: start as large as the last one.
    static thread_local std::size_t lastSize = 16384;
    out_.reserve(lastSize);

    const std::int32_t rootId = nextId_++;
    // Set before the record is written, so that a reference back to the root, even from its own
    // members, finds id 1 and does not queue the root again.
    IdOf(&root) = rootId;
    Byte(static_cast<std::uint8_t>(NrbfRecord::SerializedStreamHeader));
    Int32(rootId);
    Int32(-1);  // header id
    Int32(1);   // major version
    Int32(0);   // minor version

    WriteObjectRecord(rootId, root);
    // Records queue more records while they are written: take each by value.
    while (next_ < queue_.size()) {
        const Pending p = queue_[next_++];
        switch (p.kind) {
            case Pending::Kind::Object: WriteObjectRecord(p.id, *p.object); break;
            case Pending::Kind::RefList:
            case Pending::Kind::PrimitiveList: WriteListRecord(p); break;
            case Pending::Kind::RefArray: WriteRefArrayRecord(p); break;
            case Pending::Kind::PrimitiveArray: WritePrimitiveArrayRecord(p); break;
        }
    }
    Byte(static_cast<std::uint8_t>(NrbfRecord::MessageEnd));
    lastSize = out_.size();
    // out_ is a member, so without the move the whole stream would be copied.
    return std::move(out_);
}

// Appends the low `size` bytes of `bits`, lowest byte first: 0x0102 with size 2 gives 02 01. On a
// little-endian machine those bytes already lie first in memory, so a copy is enough.
void NrbfWriter::Raw(std::uint64_t bits, int size) {
    const std::size_t at = out_.size();
    out_.resize(at + static_cast<std::size_t>(size));
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out_.data() + at, &bits, static_cast<std::size_t>(size));
    } else {
        for (int i = 0; i < size; ++i) out_[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

void NrbfWriter::String(std::string_view s) {
    std::uint32_t n = static_cast<std::uint32_t>(s.size());
    // The length in bytes comes first, seven bits at a time from the low end, with the high bit
    // set while more follow: 300 gives AC 02. The loop runs at least once, so an empty string
    // still writes its single 0 byte.
    do {
        std::uint8_t b = n & 0x7F;
        n >>= 7;
        if (n) b |= 0x80;
        out_.push_back(b);
    } while (n);
    out_.insert(out_.end(), s.begin(), s.end());
}

// The registry's lookup hashes the type's name: remember the few classes of one stream by address.
const NrbfClass& NrbfWriter::ClassOf(const NrbfObject& object) {
    const std::type_info& type = typeid(object);
    // One type can have several type_info objects across shared libraries; a miss here only costs
    // a registry lookup and one more entry.
    for (const auto& [t, cls] : classes_)
        if (t == &type) return *cls;
    const NrbfClass* cls = registry_.ClassOf(object);
    if (!cls) throw NrbfError(fmt::format("an object of unregistered type {} cannot be saved", type.name()));
    classes_.emplace_back(&type, cls);
    return *cls;
}

// Gives the object's id for this write by reference, 0 if it has none yet, so that callers can
// assign it in place.
std::int32_t& NrbfWriter::IdOf(const NrbfObject* object) {
    if (object->writeStamp_ != stamp_) {
        object->writeStamp_ = stamp_;
        object->writeId_ = 0;
    }
    return object->writeId_;
}

// The first call writes the library record itself. Callers must therefore call it before the first
// byte of their own record, or the library record would land inside it.
std::int32_t NrbfWriter::GameLibraryId() {
    if (gameLibraryId_ == 0) {
        gameLibraryId_ = nextId_++;
        Byte(static_cast<std::uint8_t>(NrbfRecord::BinaryLibrary));
        Int32(gameLibraryId_);
        String(registry_.gameLibrary());
    }
    return gameLibraryId_;
}

// Only the queued copy gets the new id; whatever id `p` carried is ignored.
std::int32_t NrbfWriter::Schedule(const Pending& p) {
    queue_.push_back(p);
    queue_.back().id = nextId_++;
    return queue_.back().id;
}

void NrbfWriter::WriteMemberTypes(const std::vector<NrbfMemberType>& types) {
    // The format wants the type bytes of all members first and their extra details afterwards,
    // hence two passes over the same list.
    for (const auto& t : types) Byte(static_cast<std::uint8_t>(t.binary));
    for (const auto& t : types) {
        switch (t.binary) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray: Byte(static_cast<std::uint8_t>(t.primitive)); break;
            case NrbfBinaryType::SystemClass: String(t.className); break;
            case NrbfBinaryType::Class:
                String(t.className);
                // Reads the field directly because the enclosing record has already begun; the
                // caller has made sure that the library record is out.
                Int32(gameLibraryId_);
                break;
            default: break;
        }
    }
}

void NrbfWriter::WriteObjectRecord(std::int32_t id, const NrbfObject& object) {
    const NrbfClass& cls = ClassOf(object);
    std::int32_t& meta = classMeta_[cls.index()];
    // Only the first object of a class spells out names and types. If that was the root, with id
    // 1, a later one with id 5 is written as ClassWithId, 5, 1 and then its values.
    if (meta) {
        Byte(static_cast<std::uint8_t>(NrbfRecord::ClassWithId));
        Int32(id);
        Int32(meta);
    } else {
        std::vector<NrbfMemberType> types;
        types.reserve(cls.members().size());
        for (const auto& m : cls.members()) types.push_back(m->Type());
        const std::int32_t library = GameLibraryId();
        Byte(static_cast<std::uint8_t>(NrbfRecord::ClassWithMembersAndTypes));
        Int32(id);
        String(cls.name());
        Int32(static_cast<std::int32_t>(cls.members().size()));
        for (const auto& m : cls.members()) String(m->name());
        WriteMemberTypes(types);
        Int32(library);
        meta = id;
    }
    // Values carry no names, so they must follow the same member order as the names and types
    // above.
    for (const auto& m : cls.members()) m->Write(*this, object);
}

void NrbfWriter::WriteListRecord(const Pending& p) {
    const bool refs = p.kind == Pending::Kind::RefList;
    // Lists of different elements are different classes in the stream, so each element class and
    // each primitive has its own metadata id.
    std::int32_t& meta = refs ? refListMeta_[p.element->index()] : primitiveListMeta_[static_cast<std::size_t>(p.primitive)];
    if (meta) {
        Byte(static_cast<std::uint8_t>(NrbfRecord::ClassWithId));
        Int32(p.id);
        Int32(meta);
    } else {
        NrbfMemberType items;
        if (refs) {
            // Called for its effect: WriteMemberTypes needs the library id once the record has
            // begun.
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
        String(refs ? NrbfRegistry::ListClassName(p.element->name(), registry_.gameLibrary())
                    : NrbfRegistry::ListClassName(NrbfRegistry::PrimitiveTypeName(p.primitive), NrbfRegistry::kSystemLibrary));
        Int32(3);
        String("_items");
        String("_size");
        String("_version");
        WriteMemberTypes({items, count, count});
        meta = p.id;
    }
    // The copy keeps the element and the pool range; Schedule gives the array an id of its own,
    // apart from the list's.
    Pending array = p;
    array.kind = refs ? Pending::Kind::RefArray : Pending::Kind::PrimitiveArray;
    Byte(static_cast<std::uint8_t>(NrbfRecord::MemberReference));
    Int32(Schedule(array));
    Int32(static_cast<std::int32_t>(p.count));  // _size
    Int32(static_cast<std::int32_t>(p.count));  // _version: a list built by appending has seen one change per item
}

void NrbfWriter::WriteRefArrayRecord(const Pending& p) {
    const std::int32_t library = GameLibraryId();
    Byte(static_cast<std::uint8_t>(NrbfRecord::BinaryArray));
    Int32(p.id);
    Byte(0);  // single-dimensional
    Int32(1);  // rank
    Int32(static_cast<std::int32_t>(p.count));
    Byte(static_cast<std::uint8_t>(NrbfBinaryType::Class));
    String(p.element->name());
    Int32(library);
    // By index: writing a reference may queue an object, not grow the pool.
    const std::size_t end = p.first + std::size_t{p.count};
    std::size_t i = p.first;
    while (i < end) {
        if (refPool_[i]) {
            WriteObjectRef(refPool_[i]);
            ++i;
            continue;
        }
        // Nulls in a row are joined into one record: A, null, null, null, B becomes a reference, a
        // run of 3 and a reference. The run is at least 1 here, so the loop always advances.
        std::size_t run = 0;
        while (i + run < end && !refPool_[i + run]) ++run;
        if (run == 1) {
            Byte(static_cast<std::uint8_t>(NrbfRecord::ObjectNull));
        } else if (run < 256) {
            // The count is a single byte here, so 255 is the longest run this form can hold.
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
    Int32(static_cast<std::int32_t>(p.count));
    Byte(static_cast<std::uint8_t>(p.primitive));
    const int size = NrbfPrimitiveSize(p.primitive);
    out_.reserve(out_.size() + std::size_t{p.count} * static_cast<std::size_t>(size));
    // The pool holds every value as 64 bits; only the primitive's own size is written, with no
    // type byte per item.
    for (std::size_t i = p.first; i < p.first + std::size_t{p.count}; ++i) Raw(valuePool_[i], size);
}

void NrbfWriter::WritePrimitive(NrbfPrimitive p, std::uint64_t bits) { Raw(bits, NrbfPrimitiveSize(p)); }

// Null and empty stay distinct: null writes ObjectNull, an empty string a record of length 0.
// Strings are written in place and never shared, so equal texts are repeated, each under a new id.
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
    // The reference points into the object, not the queue, so it stays valid when Schedule grows
    // the queue. A nonzero id means the object is queued or written already, which is how shared
    // objects and cycles end.
    std::int32_t& id = IdOf(object);
    if (!id) {
        Pending p;
        p.kind = Pending::Kind::Object;
        p.object = object;
        id = Schedule(p);
    }
    Byte(static_cast<std::uint8_t>(NrbfRecord::MemberReference));
    Int32(id);
}

// Queues an array or list of the pooled items [first, end) and writes the reference to it.
void NrbfWriter::ScheduleItems(Pending::Kind kind, const NrbfClass* element, NrbfPrimitive primitive, std::size_t first,
                               std::size_t end) {
    Pending p;
    p.kind = kind;
    p.element = element;
    p.primitive = primitive;
    // Offsets are kept, not pointers, because later members may grow the pool before this record
    // is written.
    p.first = static_cast<std::uint32_t>(first);
    p.count = static_cast<std::uint32_t>(end - first);
    Byte(static_cast<std::uint8_t>(NrbfRecord::MemberReference));
    Int32(Schedule(p));
}

// The items run from `first` to the end of the pool, so nothing else may be appended before this
// call. With 5 references pooled earlier and 3 added for this array, first is 5 and the count 3.
void NrbfWriter::WriteRefArray(const NrbfClass& element, std::size_t first) {
    ScheduleItems(Pending::Kind::RefArray, &element, NrbfPrimitive::None, first, refPool_.size());
}

void NrbfWriter::WriteRefList(const NrbfClass& element, std::size_t first) {
    ScheduleItems(Pending::Kind::RefList, &element, NrbfPrimitive::None, first, refPool_.size());
}

void NrbfWriter::WritePrimitiveArray(NrbfPrimitive p, std::size_t first) {
    ScheduleItems(Pending::Kind::PrimitiveArray, nullptr, p, first, valuePool_.size());
}

// The list's own record comes first; writing it queues the array over the same pool range.
void NrbfWriter::WritePrimitiveList(NrbfPrimitive p, std::size_t first) {
    ScheduleItems(Pending::Kind::PrimitiveList, nullptr, p, first, valuePool_.size());
}

}  // namespace Engine
