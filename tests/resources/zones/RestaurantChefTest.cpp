/*
 * Runs a restaurant chef through its cycle of taking an ingredient from the input stack, flying it
 * to the cooking point, cooking it and putting a dish in the output stack. MakeChef builds the
 * chef with both stacks and an animator but leaves Init to the test, which can then choose the
 * kinds, the extractor zone or another cooking point first. The tests step the world and compare
 * the stacks, the chef's state and the animator parameters it drives.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "resources/converters/RestaurantChefBehavior.h"
#include "tests/resources/zones/ZonesFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using Engine::Vector3;

// A chef at the origin with its cooking point 5 m away (a flight of half a second from the
// input at the origin), a stack input and a stack output.
class RestaurantChefTest : public ZonesTest {
protected:
    // Takes the ingredients per dish, the seconds of cooking per ingredient and the places in the
    // output stack. Init must still be called on the result before it is stepped.
    RestaurantChefBehavior* MakeChef(int perDish, float cooking, int outPlaces) {
        in = MakeStack(10, 0.0f, {0, 0, 0}, 50);
        // Cleared so that a kind found on the input later must have been set by Init.
        in->requiredResource = ResourceType::None;
        out = MakeStack(outPlaces, 0.5f, {0, 0, 3}, 50);
        Engine::GameObject* go = Create("Chef");
        Engine::GameObject* point = Create("Cooking Point", &go->transform());
        point->transform().SetLocalPosition({5, 0, 0});
        std::string error;
        // The controller needs just the two parameters the tests read back, under exactly these
        // names, and a single idle state. A parse failure is reported through error.
        auto controller = Engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
          "parameters": [{"name": "Is Working", "type": "bool"}, {"name": "Start Speed Multiplier", "type": "float"}],
          "layers": [{"states": [{"name": "Idle"}]}]})"),
                                                               "Chef", error);
        EXPECT_TRUE(controller) << error;
        animator = go->AddComponent<Engine::Animator>();
        animator->SetController(controller);
        auto* chef = go->AddComponent<RestaurantChefBehavior>();
        chef->inStorage = in;
        chef->outStorage = out;
        chef->animator = animator;
        chef->cookingPoint = &point->transform();
        chef->data.inResCount = perDish;
        chef->data.cookingDuration = cooking;
        return chef;
    }

    // These three are filled in by MakeChef and are null before it.
    ResourcePileChaoticBehavior* in = nullptr;
    ResourcePileChaoticBehavior* out = nullptr;
    Engine::Animator* animator = nullptr;
};

// Init points the zone at the chef's input, so whatever carriers drop off there becomes
// ingredients. The other tests pass a null zone and fill the input directly.
TEST_F(RestaurantChefTest, InitSendsTheExtractorToTheInputAndSetsTheKinds) {
    RestaurantChefBehavior* chef = MakeChef(2, 1, 5);
    auto* zone = MakeZone<EntityStorageExtractorBehavior>({0, 0, -5}, kAll);
    chef->Init(zone, ResourceType::Fish_Fillet, ResourceType::Sushi_2);
    EXPECT_EQ(in->requiredResource, ResourceType::Fish_Fillet);
    EXPECT_EQ(chef->InResource(), ResourceType::Fish_Fillet);
    EXPECT_EQ(chef->OutReource(), ResourceType::Sushi_2);
    ASSERT_EQ(zone->destinationStorages.size(), 1u);
    EXPECT_EQ(zone->destinationStorages[0].get(), in);
    EXPECT_EQ(chef->RequiredCount(), 2);
}

// One count per cooked ingredient, back to zero with each dish: the chef goes on taking
// ingredients after its first dish and stops working when the input runs out.
TEST_F(RestaurantChefTest, EveryIngredientCountsOnceAndEachDishStartsTheCountAgain) {
    // Four ingredients at two a dish, each taking 0.5 s of flight and 1 s of cooking, give dishes
    // at 2 x 1.5 = 3 s and at 6 s.
    RestaurantChefBehavior* chef = MakeChef(2, 1, 5);
    chef->Init(nullptr, ResourceType::Fish_1, ResourceType::Sushi_1);
    in->StoreInstant(Items(ResourceType::Fish_1, 4));
    Step();
    ASSERT_TRUE(chef->Flight().has_value());
    EXPECT_TRUE(chef->IsWorking());
    EXPECT_TRUE(animator->GetBool("Is Working"));
    // The start clip is scaled to last as long as the flight: a flight of 0.5 s gives a multiplier
    // of 2.
    EXPECT_NEAR(animator->GetFloat("Start Speed Multiplier"), 1 / 0.5f, 0.01f);
    // The ingredient in flight has already left the input.
    EXPECT_EQ(in->Count(), 3);

    const float start = Engine::Time::time();
    std::vector<int> counts;
    std::vector<float> dishes;
    int lastCount = 0;
    out->OnCountChanged.Add([&](int) { dishes.push_back(Engine::Time::time() - start); });
    StepUntil([&] {
        // Records changes only, and the initial 0 is not one of them. The second ingredient of a
        // dish resets the count within the same frame, so 2 is never seen and the sequence is 1,
        // 0, 1, 0.
        if (chef->SpendCount() != lastCount) counts.push_back(lastCount = chef->SpendCount());
        return !chef->IsWorking();
    }, 20.0);
    // Each ingredient: half a second in the air, a second on the fire.
    EXPECT_EQ(counts, (std::vector<int>{1, 0, 1, 0}));
    ASSERT_EQ(dishes.size(), 2u);
    EXPECT_NEAR(dishes[0], 3.0f, 0.1f);
    EXPECT_NEAR(dishes[1], 6.0f, 0.1f);
    EXPECT_EQ(in->Count(), 0);
    EXPECT_FALSE(chef->IsCooking());
    EXPECT_FALSE(animator->GetBool("Is Working"));
    // A further second shows that no late dish arrives once the chef has stopped.
    StepSeconds(1);
    EXPECT_EQ(out->Count(), 2);
    EXPECT_EQ(out->CountType(ResourceType::Sushi_1), 2);
    EXPECT_EQ(ActiveItems(ResourceType::Fish_1), 0) << "cooked ingredients go back to their pool";
}

TEST_F(RestaurantChefTest, AFullOutputTakesNoIngredientUntilThereIsRoom) {
    // One dish takes 0.5 s of flight and 0.5 s of cooking, so 3 s would be enough for both
    // ingredients if the full output did not hold the second back.
    RestaurantChefBehavior* chef = MakeChef(1, 0.5f, 1);
    chef->Init(nullptr, ResourceType::Fish_1, ResourceType::Sushi_1);
    in->StoreInstant(Items(ResourceType::Fish_1, 2));
    StepSeconds(3);
    EXPECT_EQ(out->Count(), 1);
    EXPECT_EQ(in->Count(), 1);
    // While it waits for room the chef counts as idle, and the ingredient stays in the input
    // instead of hanging in the air.
    EXPECT_FALSE(chef->IsWorking());
    EXPECT_FALSE(chef->Flight().has_value());
    ResourceBehavior* dish = out->WithdrawFromTop();
    ASSERT_NE(dish, nullptr);
    dish->gameObject().SetActive(false);
    // A single frame after the place is freed is enough for the next flight to begin.
    Step();
    EXPECT_TRUE(chef->Flight().has_value());
    EXPECT_EQ(in->Count(), 0);
}

// An ingredient already at the cooking point lands at once; the clip is not sped up to infinity.
TEST_F(RestaurantChefTest, AnIngredientAtTheCookingPointStartsTheClipAtItsOwnPace) {
    RestaurantChefBehavior* chef = MakeChef(1, 0.5f, 5);
    // Using the input's own transform makes the flight distance zero, and dividing by a flight
    // time of zero would give an infinite speed. The multiplier must be 1 in that case.
    chef->cookingPoint = &in->transform();
    chef->Init(nullptr, ResourceType::Fish_1, ResourceType::Sushi_1);
    in->StoreInstant(Items(ResourceType::Fish_1, 1));
    Step();
    // Cooking has begun after one frame, with no flight in between.
    EXPECT_TRUE(chef->IsCooking());
    EXPECT_FLOAT_EQ(animator->GetFloat("Start Speed Multiplier"), 1.0f);
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
