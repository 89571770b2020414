#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Orvane::Kelporia {

class VerticalGridScrollView;

// One row of a vertical grid view: a see-through strip hanging from its top centre that holds
// up to a column count of cells. Rows are pooled and shared by every view.
class GridRow final : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "GridRow"; }

    void Awake() override;

    // Becomes row `id` of the grid and takes its cells from the grid's item pool.
    void Init(int id, const VerticalGridScrollView& grid);
    // Every cell goes back to its pool: deactivated and detached from the row.
    void ReturnItems();

    int Id = 0;  ///< row index in the grid, >= 0
    std::vector<Engine::Handle<Engine::GameObject>> items;
};

}  // namespace Orvane::Kelporia
