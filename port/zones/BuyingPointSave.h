#pragma once
#include "framework/save/SimpleIntSave.h"

namespace Orvane::Kelporia {

// The money paid into one buying point towards the purchase on sale (`value`), and whether
// that purchase is complete.
class BuyingPointSave : public SimpleIntSave {
public:
    bool isBought = false;

    bool IsBought() const { return isBought; }
    void SetIsBought(bool v) { isBought = v; }
    void Reset() {
        isBought = false;
        value = 0;
    }
};

inline const Engine::NrbfRegistration<BuyingPointSave> kBuyingPointSaveClass{
    "Orvane.Kelporia.BuyingPointSave", Engine::NrbfField("isBought", &BuyingPointSave::isBought),
    Engine::NrbfField("SimpleIntSave+value", &SimpleIntSave::value)};

}  // namespace Orvane::Kelporia
