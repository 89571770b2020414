#pragma once
#include "framework/core/DuoInt.h"
#include "resources/carried/EntityStorageBehavior.h"

namespace Orvane::Kelporia {

// A carried grid column centred on its object in x and z and rising from its origin: the
// player's and the customers' stacks.
class SimpleEntityStorageBehavior : public EntityStorageBehavior {
public:
    const char* TypeName() const override { return "SimpleEntityStorageBehavior"; }

    bool isCustomHeight = false;  // the column is `CustomHeight` items high instead of the data's height
    DuoInt customHeight;          // range of column heights, items

    int CustomHeight() const { return customHeight_; }
    void SetCustomHeight(int value) { customHeight_ = value; }
    // A new height range, then a rebuild (the items go back to their pools).
    void ResetCustomHeight(DuoInt newHeight);

    void CalculateData() override;

    static void Reflect(Engine::TypeBuilder<SimpleEntityStorageBehavior>& t);

private:
    int customHeight_ = 0;  // drawn at the last rebuild, items
};

}  // namespace Orvane::Kelporia
