/*
 * Turns registered objects into files of the data folder and back. Reading checks that the file
 * exists, loads its bytes under a size limit and decodes them; a missing or unreadable file ends
 * in a new default object instead of an error. Writing encodes in memory first, then makes sure
 * the folder exists and hands the bytes to the atomic writer. The typed templates of the header
 * look up the class and call these two untyped functions.
 */
#include "framework/save/Serializer.h"

#include <system_error>

#include "engine/core/Debug.h"
#include "engine/persistence/AtomicFile.h"
#include "engine/persistence/DataFolder.h"
#include "engine/persistence/NrbfError.h"
#include "engine/persistence/NrbfReader.h"
#include "engine/persistence/NrbfWriter.h"

namespace Orvane {

std::string Serializer::persistentDataPath() { return Engine::DataFolder::Path().string() + "/"; }

void Serializer::CheckType(SerializeType type) {
    if (type == SerializeType::Binary) return;
    // No file of the game is XML; both other kinds fall back to the binary form.
    if (type == SerializeType::Xml)
        Engine::Debug::LogError("Xml serialization is not supported; the binary form is used.");
    else
        Engine::Debug::LogError("Serialization type is not found.");
}

// The result is cast to the caller's type without a check, so cls must be the class of that type;
// both the reader and the default object are given it.
std::shared_ptr<Engine::NrbfObject> Serializer::Deserialize(const std::string& fileName, const Engine::NrbfClass& cls,
                                                            SerializeType type, bool logIfFileNotExists, bool* unreadable) {
    CheckType(type);
    // Cleared before any return, so a true left from an earlier call cannot survive a missing file
    // or a good read.
    if (unreadable) *unreadable = false;
    const std::filesystem::path path = Engine::DataFolder::File(fileName);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        if (logIfFileNotExists) Engine::Debug::LogWarning("File at path : \"{}\" does not exist.", path.string());
        return cls.Create();
    }
    // Filled either by a failed Read or by the catch below; both cases then share the logging and
    // moving aside that follow.
    std::string error;
    Engine::NrbfLimits limits;
    if (auto bytes = Engine::AtomicFile::Read(path, limits.maxStreamBytes, &error)) {
        try {
            Engine::NrbfReader reader(Engine::NrbfRegistry::Instance(), limits);
            return reader.Read(*bytes, cls);
        } catch (const Engine::NrbfError& e) {
            error = e.what();
        }
    }
    Engine::Debug::LogError("\"{}\" cannot be read: {}", path.string(), error);
    if (unreadable) *unreadable = true;
    std::string moveError;
    if (auto aside = Engine::AtomicFile::MoveAside(path, ".unreadable", &moveError))
        Engine::Debug::LogError("The unreadable file is kept as \"{}\"", aside->string());
    else
        Engine::Debug::LogError("The unreadable file could not be kept aside: {}", moveError);
    return cls.Create();
}

Serializer::Result Serializer::Serialize(const Engine::NrbfObject& object, const std::string& fileName, SerializeType type) {
    CheckType(type);
    std::vector<std::uint8_t> bytes;
    try {
        // Encoding comes before any disk access, so an object that cannot be encoded leaves both
        // folder and file untouched.
        bytes = Engine::NrbfWriter(Engine::NrbfRegistry::Instance()).Write(object);
    } catch (const Engine::NrbfError& e) {
        return {false, e.what()};
    }
    if (!Engine::DataFolder::Ensure()) return {false, "the data folder cannot be created"};
    auto result = Engine::AtomicFile::Write(Engine::DataFolder::File(fileName), bytes);
    return {result.ok, result.error};
}

bool Serializer::FileExistsAtPDP(const std::string& fileName) {
    std::error_code ec;
    return std::filesystem::exists(Engine::DataFolder::File(fileName), ec);
}

// The error_code form does not throw, and a file that is already missing is no error.
void Serializer::DeleteFileAtPDP(const std::string& fileName) {
    std::error_code ec;
    std::filesystem::remove(Engine::DataFolder::File(fileName), ec);
}

}  // namespace Orvane
