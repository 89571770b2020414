#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Orvane {

// The music tracks: each clip field is one track of the random-music list. The game ships none.
struct Music {
    // The tracks in field order.
    std::vector<std::shared_ptr<const Engine::AudioClip>> Clips() const { return {}; }
    static void Reflect(Engine::TypeBuilder<Music>& t);
};

}  // namespace Orvane
