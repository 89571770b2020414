#pragma once
#include <string>

namespace Orvane::Kelporia {

// The tutorials; the values are fixed (saves name them through "TUTORIAL:{0}").
enum class TutorialID {
    None = 0,
    FirstDock = 1,
    SecondDock = 2,
    ThirdDock = 3,
    Hoverboard = 4,
    Coincan = 5,
    Fishing = 6,
};

// The member's name ("FirstDock"), or the number as text for a value that names no member.
inline std::string ToString(TutorialID id) {
    switch (id) {
        case TutorialID::None: return "None";
        case TutorialID::FirstDock: return "FirstDock";
        case TutorialID::SecondDock: return "SecondDock";
        case TutorialID::ThirdDock: return "ThirdDock";
        case TutorialID::Hoverboard: return "Hoverboard";
        case TutorialID::Coincan: return "Coincan";
        case TutorialID::Fishing: return "Fishing";
    }
    return std::to_string(static_cast<int>(id));
}

}  // namespace Orvane::Kelporia
