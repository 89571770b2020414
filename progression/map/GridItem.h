#pragma once

namespace Engine {
class RectTransform;
}

namespace Orvane::Kelporia {

// A cell of a vertical grid view: the view hands it the index of the item it shows.
class GridItem {
public:
    virtual ~GridItem() = default;
    virtual void InitGridItem(int id) = 0;
    virtual Engine::RectTransform* GetRectTransform() = 0;
};

}  // namespace Orvane::Kelporia
