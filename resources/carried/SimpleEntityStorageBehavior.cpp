/*
 * Fills a box with a regular grid of slots, sized by the layout data or, for the height, by a
 * random number of layers. Each rebuild rolls the height and the slot rotations anew and passes
 * the result to ReplaceSlots, which empties the stack.
 */
#include "resources/carried/SimpleEntityStorageBehavior.h"

#include <cmath>

#include "engine/scene/TypeBuilder.h"
#include "framework/core/DuoFieldCodecs.h"

namespace Orvane::Kelporia {

using Engine::Vector3;

// Rebuilds immediately, so items being carried are cleared; ChangeData, by contrast, waits for an
// empty stack.
void SimpleEntityStorageBehavior::ResetCustomHeight(DuoInt newHeight) {
    customHeight = newHeight;
    CalculateData();
}

void SimpleEntityStorageBehavior::CalculateData() {
    SetShmiak(true);
    customHeight_ = customHeight.RandomBetween();
    std::vector<SlotRef> built;
    if (data) {
        const Vector3 d = data->Dimensions();
        const Vector3 r = data->ResourceDimensions();
        // customHeight_ counts layers of items, not units of length.
        const float h = isCustomHeight ? r.y * static_cast<float>(customHeight_) : d.y;
        // A cell size of zero or less would ask for endless slots: such data makes none.
        const auto cells = [](float span, float cell) {
            return cell > 0 && span > 0 ? static_cast<int>(std::floor(span / cell)) : 0;
        };
        const int ny = cells(h, r.y);
        const int nz = cells(d.z, r.z);
        const int nx = cells(d.x, r.x);
        if (nx > 0 && ny > 0 && nz > 0) {
            // Whole cells are stretched to use up the remainder: a width of 1 with items of 0.4
            // gives 2 cells of 0.5, centred at -0.25 and 0.25.
            const float cy = h / static_cast<float>(ny);
            const float cz = d.z / static_cast<float>(nz);
            const float cx = d.x / static_cast<float>(nx);
            built.reserve(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny) * static_cast<std::size_t>(nz));
            // The loop order is the filling order: x first, then z, then up. With nx = 2 and nz =
            // 3, the second layer starts at index 6.
            for (int i = 0; i < ny; ++i) {
                for (int j = 0; j < nz; ++j) {
                    for (int k = 0; k < nx; ++k) {
                        auto s = std::make_shared<Slot>();
                        s->gridPos = {k, i, j};
                        // x and z are centred on the carrier's origin, while y starts at it and
                        // grows upwards.
                        s->initialLocalPos = {cx / 2 - d.x / 2 + cx * static_cast<float>(k),
                                              cy / 2 + cy * static_cast<float>(i),
                                              cz / 2 - d.z / 2 + cz * static_cast<float>(j)};
                        const float angle = data->RandomSlotRotationY().RandomBetween();
                        s->initialLocalRotation = glm::angleAxis(glm::radians(angle), Vector3(0, 1, 0));
                        s->adjustedLocalPos = s->initialLocalPos;
                        s->adjustedLocalRotation = s->initialLocalRotation;
                        built.push_back(std::move(s));
                    }
                }
            }
        }
    }
    ReplaceSlots(std::move(built));
}

void SimpleEntityStorageBehavior::Reflect(Engine::TypeBuilder<SimpleEntityStorageBehavior>& t) {
    t.Base<EntityStorageBehavior>()
        .Field("isCustomHeight", &SimpleEntityStorageBehavior::isCustomHeight)
        .Field("customHeight", &SimpleEntityStorageBehavior::customHeight);
}

}  // namespace Orvane::Kelporia
