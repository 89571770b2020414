#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "framework/pool/MultiPoolTemplate.h"
#include "framework/pool/ObjectTemplate.h"
#include "framework/pool/PoolType.h"

namespace Orvane {

class Pool;

// The builder of a pool.
struct PoolSettings {
    std::string name;
    PoolType type = PoolType::Single;
    ObjectTemplate singlePoolTemplate;
    std::vector<MultiPoolTemplate> multiPoolTemplatesList;
    int size = 10;                  // copies made per template at initialisation, >= 0
    bool autoSizeIncrement = true;  // may grow by one copy when none is free
    Engine::Handle<Engine::Transform> objectsContainer;  // parent of new copies; none: scene root

    PoolSettings() = default;
    PoolSettings(std::string name, ObjectTemplate singleTemplate, int size, bool willGrow,
                 Engine::Transform* container = nullptr);
    PoolSettings(std::string name, std::vector<MultiPoolTemplate> templates, int size, bool willGrow,
                 Engine::Transform* container = nullptr);
    explicit PoolSettings(const Pool& pool);

    PoolSettings& SetName(std::string value);
    PoolSettings& SetType(PoolType value);
    PoolSettings& SetSingleTemplate(ObjectTemplate value);
    PoolSettings& SetMultiTemplatesList(std::vector<MultiPoolTemplate> value);
    PoolSettings& SetSize(int value);
    PoolSettings& SetAutoSizeIncrement(bool value);
    PoolSettings& SetObjectsContainer(Engine::Transform* value);
    // Empty name, single, no template, no list, size 10, may grow, no container.
    void Reset();
};

}  // namespace Orvane
