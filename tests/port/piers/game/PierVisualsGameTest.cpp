// The real game from the two-piers save: every pier of Level_1 holds its jetty's looks as its
// visuals tier, laid over the walkable jetty, and keeps them there when it starts open and
// when a closed dock opens.
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "port/level/LevelController.h"
#include "port/level/PierBehavior.h"
#include "port/level/PierVisualsTier.h"
#include "port/level/SeaportBehavior.h"
#include "tests/support/game/LevelGameTest.h"

namespace Orvane::Kelporia::Testing {
namespace {

class PierVisualsGameTest : public LevelGameTest {
protected:
    // The pier's jetty model must cover its walkable jetty: what the player sees is where he walks.
    static void ExpectModelOverJetty(PierBehavior& pier, const std::string& model) {
        SCOPED_TRACE(pier.gameObject().name());
        PierVisualsTier* visuals = pier.pierVisuals.get();
        ASSERT_NE(visuals, nullptr) << "the pier names its visuals";
        EXPECT_EQ(visuals->transform().parent(), &pier.transform()) << "the visuals are the pier's own";
        EXPECT_NEAR(visuals->transform().position().y, 0.0f, 1e-4f);
        Engine::Transform* jettyModel = visuals->transform().Find(model);
        ASSERT_NE(jettyModel, nullptr) << "the visuals hold " << model;
        Engine::Transform* deck = jettyModel->Find("Deck");
        ASSERT_NE(deck, nullptr);
        EXPECT_NE(deck->gameObject().GetComponent<Engine::MeshRenderer>(), nullptr);
        EXPECT_TRUE(deck->gameObject().activeInHierarchy());
        ASSERT_EQ(pier.navigationColliders.size(), 1u);
        Engine::Collider* jetty = pier.navigationColliders[0].get();
        ASSERT_NE(jetty, nullptr);
        // The deck's top is the walkable top, over the same footprint.
        const Engine::Bounds walkable = jetty->bounds();
        const Engine::Vector3 size = deck->lossyScale();
        const Engine::Vector3 centre = deck->position();
        EXPECT_NEAR(centre.y + size.y / 2, walkable.max().y, 1e-3f);
        EXPECT_NEAR(centre.x, walkable.center.x, 1e-3f);
        EXPECT_NEAR(centre.z, walkable.center.z, 1e-3f);
        EXPECT_NEAR(size.x, walkable.size().x, 1e-3f);
        EXPECT_NEAR(size.z, walkable.size().z, 1e-3f);
    }
};

TEST_F(PierVisualsGameTest, EveryPierKeepsItsJettyModelOverItsJettyAsItOpens) {
    UseSave("two-piers");
    ASSERT_TRUE(StartGame()) << Errors();
    SeaportBehavior* seaport = LevelController::Seaport();
    ASSERT_TRUE(seaport && seaport->piers.size() == 3);
    const char* models[] = {"Containers Jetty Model", "Market Jetty Model", "Food Place Jetty Model"};
    for (int i = 0; i < 3; ++i) {
        PierBehavior* pier = seaport->piers[i].get();
        ASSERT_NE(pier, nullptr);
        EXPECT_EQ(pier->IsActive(), i < 2) << "the save has two docks open";
        ExpectModelOverJetty(*pier, models[i]);
    }

    // The third dock opens: its jetty becomes walkable under the same model.
    PierBehavior* third = seaport->piers[2].get();
    EXPECT_FALSE(third->navigationColliders[0]->enabled());
    third->SimpleOpen();
    StepSeconds(PierBehavior::OPEN_DELAY + 0.5, kDt);
    ASSERT_TRUE(third->IsActive());
    EXPECT_TRUE(third->navigationColliders[0]->enabled());
    ExpectModelOverJetty(*third, models[2]);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
