#pragma once

namespace Orvane {

// Copies of one template, or of several templates drawn by weight.
enum class PoolType { Single = 0, Multi = 1 };

}  // namespace Orvane
