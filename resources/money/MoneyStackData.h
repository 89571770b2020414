#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/core/DuoFieldCodecs.h"
#include "framework/core/DuoFloat.h"

namespace Orvane::Kelporia {

// How a money stack lays its bills out and how much each layer holds.
class MoneyStackData : public Engine::DataAsset {
public:
    Engine::Vector3 size{1, 1, 1};              // footprint in the stack's frame, metres: x width, z depth
    Engine::Vector3 moneyItemSize{0.5f, 0.1f, 0.5f};  // room of one bill, metres: x, z the cell, y one layer's height
    DuoFloat randomSlotRotationY;               // random yaw of each slot, degrees
    std::vector<int> layerValues;               // money of each full layer; its length bounds the layers

    static void Reflect(Engine::TypeBuilder<MoneyStackData>& t) {
        t.Field("size", &MoneyStackData::size)
            .Field("moneyItemSize", &MoneyStackData::moneyItemSize)
            .Field("randomSlotRotationY", &MoneyStackData::randomSlotRotationY)
            .Field("layerValues", &MoneyStackData::layerValues);
    }

    const Engine::Vector3& Size() const { return size; }
    const Engine::Vector3& MoneyItemSize() const { return moneyItemSize; }
    const DuoFloat& RandomSlotRotationY() const { return randomSlotRotationY; }
    const std::vector<int>& LayerValues() const { return layerValues; }
};

}  // namespace Orvane::Kelporia
