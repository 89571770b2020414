/*
 * Turns an item kind into text, which the item manager uses in pool names and error messages.
 */
#include "resources/items/ResourceType.h"

namespace Orvane::Kelporia {

std::string ResourceTypeName(ResourceType type) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a new kind without a name here.
    switch (type) {
        case ResourceType::None: return "None";
        case ResourceType::Fish_1: return "Fish_1";
        case ResourceType::Fish_2: return "Fish_2";
        case ResourceType::Fish_3: return "Fish_3";
        case ResourceType::Fish_1_Dead: return "Fish_1_Dead";
        case ResourceType::Fish_2_Dead: return "Fish_2_Dead";
        case ResourceType::Fish_3_Dead: return "Fish_3_Dead";
        case ResourceType::Box: return "Box";
        case ResourceType::Fish_Fillet: return "Fish_Fillet";
        case ResourceType::Sushi_1: return "Sushi_1";
        case ResourceType::Sushi_2: return "Sushi_2";
        case ResourceType::Sushi_3: return "Sushi_3";
    }
    // Reached by numbers outside the enum: 12 becomes "12".
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Orvane::Kelporia
