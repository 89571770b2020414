/*
 * Makes the offer components known to the engine's component registry, each under a string equal
 * to its class name. The work is one chained expression on a registry that the caller owns, and
 * nothing is kept here afterwards. Register is a template instantiated with each class, which is
 * why the headers of all of them are included. ObjectRV is abstract and has no entry of its own.
 */
#include "progression/offers/OffersComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "progression/offers/CoffeePointBehavior.h"
#include "progression/offers/HoverboardAnimHandler.h"
#include "progression/offers/HoverboardAnimationHandler.h"
#include "progression/offers/HoverboardBehavior.h"
#include "progression/offers/HoverboardCountdownBehavior.h"
#include "progression/offers/HoverboardRVBehavior.h"
#include "progression/offers/HoverboardSettings.h"
#include "progression/offers/HoverboardSpawner.h"
#include "progression/offers/HoverboardTutorial.h"
#include "progression/offers/MoneyRVAnimationCallbackHandler.h"
#include "progression/offers/MoneyRVBehavior.h"
#include "progression/offers/MoneycanTutorial.h"
#include "progression/offers/PremiumUpgradeWindow.h"
#include "progression/offers/RewardedVideoPurchaseZoneBehaviour.h"
#include "progression/offers/TreasureCallbacksReceivers.h"
#include "progression/offers/TreasureChestBehaviour.h"
#include "progression/offers/TreasurePreview.h"
#include "progression/offers/UITreasureWindow.h"
#include "progression/offers/UIUpgradesWindow.h"
#include "progression/offers/UpgradeUIPanel.h"

namespace Orvane::Kelporia {

void RegisterOffersComponents(Engine::ComponentRegistry& registry) {
    // The string and the type are two separate arguments, so a wrong pairing would still compile.
    // Take care with HoverboardAnimationHandler and HoverboardAnimHandler, which are different
    // classes with nearly the same name. A class such as MoneycanTutorial also returns this string
    // from TypeName, so a rename has to change both places. Both treasure callback receivers come
    // from a single header.
    registry.Register<MoneyRVBehavior>("MoneyRVBehavior")
        .Register<MoneyRVAnimationCallbackHandler>("MoneyRVAnimationCallbackHandler")
        .Register<MoneycanTutorial>("MoneycanTutorial")
        .Register<CoffeePointBehavior>("CoffeePointBehavior")
        .Register<TreasureChestBehaviour>("TreasureChestBehaviour")
        .Register<RewardedVideoPurchaseZoneBehaviour>("RewardedVideoPurchaseZoneBehaviour")
        .Register<PremiumUpgradeWindow>("PremiumUpgradeWindow")
        .Register<UITreasureWindow>("UITreasureWindow")
        .Register<TreasurePreview>("TreasurePreview")
        .Register<TreasureUICallbacksReceiver>("TreasureUICallbacksReceiver")
        .Register<TreasureWorldCallbacksReceiver>("TreasureWorldCallbacksReceiver")
        .Register<UIUpgradesWindow>("UIUpgradesWindow")
        .Register<UpgradeUIPanel>("UpgradeUIPanel")
        .Register<HoverboardBehavior>("HoverboardBehavior")
        .Register<HoverboardAnimationHandler>("HoverboardAnimationHandler")
        .Register<HoverboardSettings>("HoverboardSettings")
        .Register<HoverboardRVBehavior>("HoverboardRVBehavior")
        .Register<HoverboardAnimHandler>("HoverboardAnimHandler")
        .Register<HoverboardSpawner>("HoverboardSpawner")
        .Register<HoverboardCountdownBehavior>("HoverboardCountdownBehavior")
        .Register<HoverboardTutorial>("HoverboardTutorial");
}

}  // namespace Orvane::Kelporia
