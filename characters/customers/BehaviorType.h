#pragma once

namespace Orvane::Kelporia {

// Which working area a customer is serving now.
enum class BehaviorType { Market = 0, FoodPlace = 1 };

}  // namespace Orvane::Kelporia
