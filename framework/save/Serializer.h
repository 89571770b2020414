#pragma once
#include <memory>
#include <string>

#include "engine/persistence/NrbfRegistry.h"

namespace Orvane {

// Files of the persistent data folder holding one serialised object each.
class Serializer {
public:
    enum class SerializeType { Binary = 0, Xml = 1 };

    struct Result {
        bool ok = false;
        std::string error;
    };

    // The data folder followed by "/".
    static std::string persistentDataPath();

    // The object stored in the file, or a new default one when the file is missing or cannot be
    // read. An unreadable file is logged and moved aside (for example "save.unreadable"), so a
    // later write never destroys it. secureKey is accepted and ignored.
    template <class T>
    static std::shared_ptr<T> DeserializeFromPDP(const std::string& fileName, SerializeType type = SerializeType::Binary,
                                                 const std::string& secureKey = {}, bool logIfFileNotExists = true,
                                                 bool* unreadable = nullptr) {
        (void)secureKey;
        return std::static_pointer_cast<T>(Deserialize(fileName, ClassOf<T>(), type, logIfFileNotExists, unreadable));
    }
    // Writes atomically: a temporary file is flushed and renamed over the old one. A failure is
    // reported and leaves the old file as it was.
    template <class T>
    static Result SerializeToPDP(const T& object, const std::string& fileName, SerializeType type = SerializeType::Binary,
                                 const std::string& secureKey = {}) {
        (void)secureKey;
        return Serialize(object, fileName, type);
    }

    static bool FileExistsAtPDP(const std::string& fileName);
    static void DeleteFileAtPDP(const std::string& fileName);

    // `unreadable`, when given, tells whether a file was there but could not be read (and was
    // kept aside).
    static std::shared_ptr<Engine::NrbfObject> Deserialize(const std::string& fileName, const Engine::NrbfClass& cls,
                                                           SerializeType type, bool logIfFileNotExists,
                                                           bool* unreadable = nullptr);
    static Result Serialize(const Engine::NrbfObject& object, const std::string& fileName, SerializeType type);

private:
    template <class T>
    static const Engine::NrbfClass& ClassOf() {
        const Engine::NrbfClass* cls = Engine::NrbfRegistry::Instance().Find<T>();
        if (!cls) throw std::logic_error(std::string("unregistered save root ") + typeid(T).name());
        return *cls;
    }
    static void CheckType(SerializeType type);
};

}  // namespace Orvane
