// The advertising settings read every network's container, even those no handler reads.
#include <gtest/gtest.h>

#include "engine/scene/Assets.h"
#include "integration/ads/AdsData.h"
#include "tests/integration/IntegrationFixture.h"

namespace Orvane::Kelporia::Testing {
namespace {

using AdsDataTest = IntegrationTest;

TEST_F(AdsDataTest, EveryNetworksContainerIsReadFromTheSettings) {
    // The keys match the field names of each container, and enum values are given by name: "Top"
    // and "Leaderboard" must come out as the enumerators checked below.
    Engine::Testing::AddFixtureDataAsset(*world, "Networks", R"({"type": "AdsData", "fields": {
        "adMobContainer": {"androidAppID": "admob-app", "iOSBannerID": "admob-banner"},
        "reservedNetworkContainer": {"iOSAppKey": "reserved-key", "androidRewardedVideoID": "reserved-video"},
        "ironSourceContainer": {"androidAppKey": "iron-key", "bannerPosition": "Top"},
        "maxContainer": {"sdkKey": "max-key", "bannerType": "Leaderboard"}}})");
    auto settings = Engine::Assets::Load<AdsData>("Networks");
    // The pointer is dereferenced from the next line on, so a failed load has to end the test
    // here.
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->adMobContainer.androidAppID, "admob-app");
    EXPECT_EQ(settings->adMobContainer.iOSBannerID, "admob-banner");
    EXPECT_EQ(settings->reservedNetworkContainer.iOSAppKey, "reserved-key");
    EXPECT_EQ(settings->reservedNetworkContainer.androidRewardedVideoID, "reserved-video");
    EXPECT_EQ(settings->ironSourceContainer.androidAppKey, "iron-key");
    EXPECT_EQ(settings->ironSourceContainer.bannerPosition, BannerPosition::Top);
    // This container is read through accessors where the others expose fields, yet the loader
    // fills it from the keys "sdkKey" and "bannerType" all the same.
    EXPECT_EQ(settings->maxContainer.SDKKey(), "max-key");
    EXPECT_EQ(settings->maxContainer.BannerType(), MAXContainer::BannerPlacementType::Leaderboard);

    // The shipped settings carry them empty: this build reaches no network.
    auto shipped = Engine::Assets::Load<AdsData>("AdsData");
    // Both loads ask for the same type and the name picks the asset: "Networks" was added by this
    // test, "AdsData" was not.
    ASSERT_TRUE(shipped);
    EXPECT_TRUE(shipped->adMobContainer.androidAppID.empty());
    EXPECT_TRUE(shipped->ironSourceContainer.androidAppKey.empty());
}

}  // namespace
}  // namespace Orvane::Kelporia::Testing
