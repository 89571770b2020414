/*
 * Groups the interface's clips as shared, read-only pointers, which are null until assigned.
 */
#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane {

// The interface's sounds.
struct Sounds {
    std::shared_ptr<const Engine::AudioClip> buttonSound;
    static void Reflect(Engine::TypeBuilder<Sounds>& t);
};

}  // namespace Orvane
