#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/persistence/NrbfMember.h"
#include "engine/persistence/NrbfObject.h"

namespace Engine {

// A class that save streams may hold: its full name (namespace, then nested classes joined
// with "+"), its members in declaration order, and how to make an empty one. An interface is
// a declared member type only: it has no members and is never created.
class NrbfClass {
public:
    using Factory = std::function<std::shared_ptr<NrbfObject>()>;

    NrbfClass(std::string name, std::type_index type, Factory factory,
              std::vector<std::unique_ptr<NrbfMember>> members);

    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    // Position in its registry, from 0: a dense key for tables of classes.
    std::uint32_t index() const { return index_; }
    bool isInterface() const { return !factory_; }
    const std::vector<std::unique_ptr<NrbfMember>>& members() const { return members_; }
    // Index of the member called `name`, or -1.
    int FindMember(std::string_view name) const;
    std::shared_ptr<NrbfObject> Create() const;
    // One object of the class, made once and kept, for asking what it derives from; null for
    // an interface.
    const NrbfObject* Sample() const;
    // Whether objects of this class are also a T: the class itself, or one derived from T.
    template <class T>
    bool IsA() const {
        if (type_ == typeid(T)) return true;
        return dynamic_cast<const T*>(Sample()) != nullptr;
    }

private:
    friend class NrbfRegistry;
    std::string name_;
    std::type_index type_;
    std::uint32_t index_ = 0;
    Factory factory_;
    std::vector<std::unique_ptr<NrbfMember>> members_;
    mutable std::once_flag sampleOnce_;
    mutable std::shared_ptr<NrbfObject> sample_;
};

}  // namespace Engine
