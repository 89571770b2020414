#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/persistence/NrbfClass.h"

namespace Engine {

// Every class that save streams may hold. The reader creates objects of these classes only.
// Classes register once, at start-up, through NrbfRegistration (NrbfRegistration.h).
class NrbfRegistry {
public:
    static NrbfRegistry& Instance();

    // False, with an error logged, when the name or the C++ type is registered already.
    bool Add(std::unique_ptr<NrbfClass> cls);

    const NrbfClass* Find(std::string_view name) const;
    const NrbfClass* Find(std::type_index type) const;
    template <class T>
    const NrbfClass* Find() const { return Find(std::type_index(typeid(T))); }
    const NrbfClass* ClassOf(const NrbfObject& object) const { return Find(std::type_index(typeid(object))); }
    // Number of registered classes; their indices run from 0 to this.
    std::size_t size() const { return classes_.size(); }

    // The library (assembly) name written for every registered class; a build setting.
    const std::string& gameLibrary() const { return gameLibrary_; }
    void SetGameLibrary(std::string name) { gameLibrary_ = std::move(name); }

    // The run time's own library, home of the generic list and the primitive types.
    static constexpr std::string_view kSystemLibrary =
        "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    // "System.Collections.Generic.List`1[[<element>, <library>]]".
    static std::string ListClassName(std::string_view elementName, std::string_view library);
    // The system type name of a primitive ("System.Int32"), or empty.
    static std::string_view PrimitiveTypeName(NrbfPrimitive p);

private:
    NrbfRegistry();
    std::vector<std::unique_ptr<NrbfClass>> classes_;
    std::unordered_map<std::string, const NrbfClass*> byName_;
    std::unordered_map<std::type_index, const NrbfClass*> byType_;
    std::string gameLibrary_;
};

}  // namespace Engine
