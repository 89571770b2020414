#pragma once

namespace Orvane {

// How the scene loader changes scenes.
enum class SceneTransition {
    None = 0,
    Fade = 1,  // through a black panel, half a second each way
};

}  // namespace Orvane
