#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/persistence/NrbfFields.h"
#include "engine/persistence/NrbfRegistry.h"

namespace Engine {

// Registers a class for saving, in one declaration beside the class:
//   inline const Engine::NrbfRegistration<SimpleIntSave> kSimpleIntSaveClass{
//       "SimpleIntSave", Engine::NrbfField("value", &SimpleIntSave::value)};
// The name is the full class name that the stream records; members come in declaration order.
template <class C>
class NrbfRegistration {
public:
    static_assert(std::is_base_of_v<NrbfObject, C>, "saved classes derive from Engine::NrbfObject");

    template <class... M>
    explicit NrbfRegistration(std::string name, M... members) {
        std::vector<std::unique_ptr<NrbfMember>> list;
        (list.push_back(std::move(members)), ...);
        NrbfClass::Factory factory;
        if constexpr (!std::is_abstract_v<C>) factory = [] { return std::static_pointer_cast<NrbfObject>(std::make_shared<C>()); };
        NrbfRegistry::Instance().Add(
            std::make_unique<NrbfClass>(std::move(name), std::type_index(typeid(C)), std::move(factory), std::move(list)));
    }
};

// Registers an interface (or abstract base) by name: a declared member type whose objects are
// always of some registered class.
template <class C>
class NrbfInterface {
public:
    explicit NrbfInterface(std::string name) {
        NrbfRegistry::Instance().Add(
            std::make_unique<NrbfClass>(std::move(name), std::type_index(typeid(C)), NrbfClass::Factory{},
                                        std::vector<std::unique_ptr<NrbfMember>>{}));
    }
};

}  // namespace Engine
