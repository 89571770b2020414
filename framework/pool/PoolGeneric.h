#pragma once
#include <functional>
#include <vector>

#include "engine/core/Debug.h"
#include "framework/pool/Pool.h"

namespace Orvane {

// A pool that also keeps one component T of every copy, index by index with the copies, so
// that callers get the component directly. Filled at construction.
template <class T>
class PoolGeneric : public Pool {
public:
    explicit PoolGeneric(const PoolSettings& settings) : Pool(settings) { Initialize(); }

    T* GetPooledComponent(bool activateObject = true) { return GetPooledComponent(true, activateObject, false, {}); }
    T* GetPooledComponent(const Engine::Vector3& position, bool activateObject = true) {
        return GetPooledComponent(true, activateObject, true, position);
    }
    T* GetPooledComponent(const PooledObjectSettings& settings) { return ComponentOf(Take(settings)); }
    T* GetPooledComponent(bool checkTypeActiveSelf, bool activateObject, bool setPosition,
                          const Engine::Vector3& position) {
        PooledObjectSettings s(activateObject, !checkTypeActiveSelf);
        if (setPosition) s.SetPosition(position);
        return ComponentOf(Take(s));
    }
    // `amount` copies whose own flag is inactive, activated (or not); missing copies are made
    // even when the pool may not grow. Single pools only.
    std::vector<T*> GetPooledComponents(int amount, bool activateObject = true) {
        std::vector<T*> out;
        for (std::size_t i : TakeMany(amount, activateObject)) out.push_back(pooledComponents[i].get());
        return out;
    }
    // Every component of a single pool, in list order.
    void ForEach(const std::function<void(T&)>& callback) {
        for (auto& c : pooledComponents)
            if (T* t = c.get()) callback(*t);
    }

    // Parallel to the copy lists; an entry is null where a copy lacks T.
    std::vector<Engine::Handle<T>> pooledComponents;
    std::vector<std::vector<Engine::Handle<T>>> multiPooledComponents;

protected:
    void InitGenericSingleObject(Engine::GameObject* copy) override { pooledComponents.push_back(Find(copy)); }
    void InitGenericMultiObject(int poolIndex, Engine::GameObject* copy) override {
        while (multiPooledComponents.size() <= static_cast<std::size_t>(poolIndex)) multiPooledComponents.emplace_back();
        multiPooledComponents[static_cast<std::size_t>(poolIndex)].push_back(Find(copy));
    }
    void OnPoolCleared() override {
        pooledComponents.clear();
        multiPooledComponents.clear();
    }
    void OnCopyReplaced(int entry, std::size_t index, Engine::GameObject* copy) override {
        Engine::Debug::LogWarning("Destroyed pool object located: " + TemplateName(entry));
        auto& list = entry < 0 ? pooledComponents : ListFor(entry);
        if (index < list.size())
            list[index] = Find(copy);
        else
            list.push_back(Find(copy));
    }

private:
    T* Find(Engine::GameObject* copy) const {
        T* t = copy->GetComponent<T>();
        if (!t)
            Engine::Debug::LogError("[PoolManager] Pool \"{}\": copy \"{}\" has no {} component", name, copy->name(),
                                    TypeLabel(typeid(T)));
        return t;
    }
    std::vector<Engine::Handle<T>>& ListFor(int entry) {
        while (multiPooledComponents.size() <= static_cast<std::size_t>(entry)) multiPooledComponents.emplace_back();
        return multiPooledComponents[static_cast<std::size_t>(entry)];
    }
    std::string TemplateName(int entry) const {
        if (entry < 0) return singlePoolTemplate.name();
        const ObjectTemplate* t = MultiPoolTemplateByIndex(entry);
        return t ? t->name() : std::string();
    }
    T* ComponentOf(const Taken& taken) {
        if (!taken.copy) return nullptr;
        auto& list = taken.entry < 0 ? pooledComponents : ListFor(taken.entry);
        return taken.index < list.size() ? list[taken.index].get() : nullptr;
    }
};

}  // namespace Orvane
