#pragma once
#include <cstddef>
#include <cstdint>

namespace Engine {

// Record kinds of the .NET binary serialisation stream (MS-NRBF), by their byte value.
enum class NrbfRecord : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// How a member's type is described in a class record.
enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class NrbfPrimitive : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// Bytes a fixed-size primitive takes in the stream; 0 for the variable-size or unsupported ones.
constexpr int NrbfPrimitiveSize(NrbfPrimitive p) {
    switch (p) {
        case NrbfPrimitive::Boolean:
        case NrbfPrimitive::Byte:
        case NrbfPrimitive::SByte: return 1;
        case NrbfPrimitive::Int16:
        case NrbfPrimitive::UInt16: return 2;
        case NrbfPrimitive::Int32:
        case NrbfPrimitive::UInt32:
        case NrbfPrimitive::Single: return 4;
        case NrbfPrimitive::Int64:
        case NrbfPrimitive::UInt64:
        case NrbfPrimitive::Double:
        case NrbfPrimitive::TimeSpan:
        case NrbfPrimitive::DateTime: return 8;
        default: return 0;
    }
}

// What the reader accepts from a stream. Every count is also checked against the bytes left.
struct NrbfLimits {
    std::size_t maxStreamBytes = 16u << 20;   // whole stream
    std::size_t maxStringBytes = 1u << 20;    // one length-prefixed string
    std::int32_t maxMembers = 256;            // members of one class
    std::int32_t maxArrayLength = 1 << 20;    // items of one array
    std::int64_t maxArrayItemsTotal = 1 << 22;// items of all arrays together (runs of nulls are cheap to claim)
    std::int32_t maxObjects = 1 << 20;        // objects, strings and arrays of one stream
    std::int32_t maxLibraries = 256;
    int maxDepth = 64;                        // inline nesting, and the longest chain of references
};

}  // namespace Engine
