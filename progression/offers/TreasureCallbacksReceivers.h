#pragma once
#include <string>

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/TypeBuilder.h"

namespace Orvane::Kelporia {

// On the preview chest's model: its opening clip's "opened" moment reaches the treasure window.
class TreasureUICallbacksReceiver final : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    static constexpr const char* OPENED_EVENT = "OnChestOpenedEvent";
    const char* TypeName() const override { return "TreasureUICallbacksReceiver"; }

    static inline Engine::Event<> OnChestOpened;

    void OnChestOpenedEvent() { OnChestOpened.Invoke(); }
    void OnAnimationEvent(const std::string& name) override {
        if (name == OPENED_EVENT) OnChestOpenedEvent();
    }

    static void Reflect(Engine::TypeBuilder<TreasureUICallbacksReceiver>&) {}
};

// On the world chest's model: the same moment of its own clips; nothing listens to it yet.
class TreasureWorldCallbacksReceiver final : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    static constexpr const char* OPENED_EVENT = "OnChestOpenedEvent";
    const char* TypeName() const override { return "TreasureWorldCallbacksReceiver"; }

    static inline Engine::Event<> OnChestOpened;

    void OnChestOpenedEvent() { OnChestOpened.Invoke(); }
    void OnAnimationEvent(const std::string& name) override {
        if (name == OPENED_EVENT) OnChestOpenedEvent();
    }

    static void Reflect(Engine::TypeBuilder<TreasureWorldCallbacksReceiver>&) {}
};

}  // namespace Orvane::Kelporia
