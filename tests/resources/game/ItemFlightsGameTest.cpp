// The real game from the two-piers save: a docked ship's fish fly one by one into the player's
// pile as the player stands at its cargo, each into the next slot, and every flight tells the
// pile that it has nearly landed.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include <glm/geometric.hpp>

#include "characters/player/PlayerBehavior.h"
#include "engine/core/GameObject.h"
#include "port/level/LevelController.h"
#include "port/level/PierBehavior.h"
#include "port/level/SeaportBehavior.h"
#include "port/ships/ShipBehavior.h"
#include "port/ships/ShipPileComplex.h"
#include "resources/carried/SimpleEntityStorageBehavior.h"
#include "resources/flight/ResourcePileFlightBehavior.h"
#include "resources/zones/ResourcePileExtractorBehavior.h"
#include "tests/support/game/LevelGameTest.h"

namespace Orvane::Kelporia::Testing {
namespace {

class ItemFlightsGameTest : public LevelGameTest {};

TEST_F(ItemFlightsGameTest, AShipsFishFlyIntoThePlayersPileSlotBySlotAndEachTellsThePileBeforeItLands) {
    UseSave("two-piers");
    ASSERT_TRUE(StartGame()) << Errors();
    ResourcePileFlightBehavior* flights = ResourcePileFlightBehavior::Instance();
    ASSERT_NE(flights, nullptr) << "the main scene has the flight service";
    ShipBehavior* ship = LevelController::Seaport()->GetPier(0)->Ship();
    ASSERT_NE(ship, nullptr);
    ASSERT_TRUE(StepUntil([ship] { return ship->IsAvailable() && ship->GetNonEmptyPileComplex(); }, 120, kDt));
    SimpleEntityStorageBehavior* pile = PlayerBehavior::Storage();
    ASSERT_TRUE(pile && pile->IsEmpty());

    // Slot by slot: which slot each flight went to, in order, and whether it was told.
    std::vector<const StorageBehavior::Slot*> order;
    std::map<const StorageBehavior::Slot*, bool> told;
    float lowestScale = 1;
    Teleport(ship->GetNonEmptyPileComplex()->Extractor()->transform().position());
    for (double t = 0; t < 15 && !(pile->IsFull() && flights->Count() == 0 && flights->NewFlightCases().empty()); t += kDt) {
        Step(kDt);
        for (const auto* list : {&flights->FlightCases(), &flights->NewFlightCases()})
            for (const auto& c : *list) {
                if (c.storage.get() != pile) continue;
                if (!told.count(c.slot.get())) order.push_back(c.slot.get());
                told[c.slot.get()] = told[c.slot.get()] || c.notified;
            }
        lowestScale = std::min(lowestScale, pile->transform().localScale().y);
    }
    ASSERT_TRUE(pile->IsFull()) << "the player filled up from the ship";
    ASSERT_EQ(static_cast<int>(order.size()), pile->Count()) << "every fish flew; none was placed at once";
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(order[i], pile->slots[i].get()) << "flight " << i << " went to another slot";
        EXPECT_TRUE(told[order[i]]) << "flight " << i << " never told the pile it was nearly there";
        const ResourceBehavior* fish = pile->slots[i]->item.get();
        ASSERT_NE(fish, nullptr);
        EXPECT_EQ(fish->transform().parent(), &pile->transform()) << "landed fish hang on the pile";
        EXPECT_LT(glm::distance(fish->transform().localPosition(), pile->slots[i]->adjustedLocalPos), 1e-3f);
    }
    EXPECT_LT(lowestScale, 0.95f) << "the pile squashes as fish land";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
