#pragma once
#include <functional>
#include <memory>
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
    bool isInterface() const { return !factory_; }
    const std::vector<std::unique_ptr<NrbfMember>>& members() const { return members_; }
    // Index of the member called `name`, or -1.
    int FindMember(std::string_view name) const;
    std::shared_ptr<NrbfObject> Create() const;

private:
    std::string name_;
    std::type_index type_;
    Factory factory_;
    std::vector<std::unique_ptr<NrbfMember>> members_;
};

}  // namespace Engine
