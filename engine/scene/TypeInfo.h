#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>

namespace Engine {

class Component;
class DataAsset;
class TypeFields;

enum class TypeKind { Component, DataAsset };

// A registered component or data asset class: its name in data, its fields and how to make one.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    TypeKind kind = TypeKind::Component;
    const TypeFields* fields = nullptr;
    std::uint32_t hookMask = 0;  // components: HookMaskOf<T>()

    std::unique_ptr<Component> (*createComponent)() = nullptr;
    std::shared_ptr<DataAsset> (*createAsset)() = nullptr;
    // Pointer to the registered class inside a component or asset (what its fields expect).
    void* (*componentSelf)(Component*) = nullptr;
    void* (*assetSelf)(DataAsset*) = nullptr;
    void (*throwSelf)() = nullptr;  // throws a null pointer of the class (see IsA)

    // Whether the class is U or derives from it, without an instance: a thrown T* is caught
    // by a handler of any public base pointer.
    template <class U>
    bool IsA() const {
        if (type == typeid(U)) return true;
        try {
            throwSelf();
        } catch (U*) {
            return true;
        } catch (...) {
        }
        return false;
    }
};

}  // namespace Engine
