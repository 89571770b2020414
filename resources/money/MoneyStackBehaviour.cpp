/*
 * Keeps a stack's money in its save record and shows it as layers of bills. Binding lays the saved
 * amount out, and Add pays new money into the top layer and the record together. A player in the
 * trigger starts PickMoney, which throws the bills, queues the multiplied amount as a pending
 * credit and sets the record to zero. Update later reports the summed picks. The layout data
 * should be set before the stack is bound: without it no layers are made, and Add turns money
 * away.
 */
#include "resources/money/MoneyStackBehaviour.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "framework/pool/PoolManager.h"
#include "framework/save/LegacyStringHash.h"
#include "framework/save/SaveController.h"
#include "resources/carried/PlayerCarrier.h"
#include "resources/money/MoneyStackExplosionBehavior.h"
#include "resources/money/MoneyStackFlightBehavior.h"
#include "resources/money/MoneyStackPickupBehavior.h"
#include "resources/money/PendingMoneyCredits.h"

namespace Orvane::Kelporia {
namespace {

// Clamps instead of wrapping round. Callers add in `long long` first, so 2147483647 plus 100
// arrives here intact and stays at 2147483647.
int Saturate(long long v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

void MoneyStackBehaviour::Reflect(Engine::TypeBuilder<MoneyStackBehaviour>& t) {
    t.Field("data", &MoneyStackBehaviour::data).Field("analyticsSourceID", &MoneyStackBehaviour::analyticsSourceID);
}

// Runs on waking and on both ways of binding, so a stack bound before it wakes has its companions
// too. Repeated calls add nothing: a component is created only if the handle is empty and the
// object has none.
void MoneyStackBehaviour::EnsureCompanions() {
    Engine::GameObject& go = gameObject();
    if (!pickup) pickup = go.GetComponent<MoneyStackPickupBehavior>();
    if (!pickup) pickup = go.AddComponent<MoneyStackPickupBehavior>();
    if (!flight) flight = go.GetComponent<MoneyStackFlightBehavior>();
    if (!flight) flight = go.AddComponent<MoneyStackFlightBehavior>();
    if (!explosion) explosion = go.GetComponent<MoneyStackExplosionBehavior>();
    if (!explosion) explosion = go.AddComponent<MoneyStackExplosionBehavior>();
}

// Every new stack starts the shared income multiplier over; the level applies the selected
// skin's boost once all of its stacks exist.
void MoneyStackBehaviour::Awake() {
    EnsureCompanions();
    boostIncomeMultiplier = 1.0f;
}

// Made on first use, so that a listener joining while the program starts finds them.
Engine::Event<int, const Engine::Vector3&>& MoneyStackBehaviour::OnAnyPicked() {
    static Engine::Event<int, const Engine::Vector3&> event;
    return event;
}

Engine::Event<float, const std::string&>& MoneyStackBehaviour::OnPicksReported() {
    static Engine::Event<float, const std::string&> event;
    return event;
}

// The text identifies the saved record, so changing its format would cut stacks off from money
// already saved. Name "A", level 1, dock 2 and number 3 give "A_L1_D2_N3:moneyStack".
int MoneyStackBehaviour::GetMoneyStackHash(const std::string& name, int level, int dock, int number) {
    return LegacyStringHash::Compute(fmt::format("{0}_L{1}_D{2}_N{3}:moneyStack", name, level, dock, number));
}

void MoneyStackBehaviour::Init(std::shared_ptr<MoneyStackData> newData) {
    data = std::move(newData);
    // Without a record there is no amount to show yet; the bind that follows builds the layers.
    if (save) {
        RebuildLayers();
    } else {
        ClearLayers();
    }
}

void MoneyStackBehaviour::Init(int hash) {
    EnsureCompanions();
    save = SaveController::GetSaveObject<SimpleIntSave>(hash);
    if (!save) {
        // The record could not be had (another class under this key): the stack works on,
        // unsaved, rather than losing what is paid into it this run.
        Engine::Debug::LogError("[Money Stack]: Save record {} of stack '{}' is unusable; its money is not saved",
                                hash, gameObject().name());
        save = std::make_shared<SimpleIntSave>();
    }
    RebuildLayers();
}

void MoneyStackBehaviour::InitWithMoney(int hash, int moneyAmount) {
    EnsureCompanions();
    save = SaveController::GetSaveObject<SimpleIntSave>(hash);
    if (!save) save = std::make_shared<SimpleIntSave>();
    // Overwrites whatever the record held, unlike Init, which restores it.
    save->value = moneyAmount;
    RebuildLayers();
}

void MoneyStackBehaviour::ClearLayers() {
    for (auto& layer : layers) {
        for (Engine::Transform* bill : layer->GetItems()) {
            // The flight is cancelled before the bill is given back; otherwise it could go on
            // moving a bill that has already been taken for another use.
            if (flight) flight->Cancel(*bill);
            bill->gameObject().SetActive(false);
            bill->SetParent(PoolManager::ObjectsContainerTransform(), true);
        }
        for (auto& slot : layer->FullSlots())
            if (slot->moveCase) slot->moveCase->Kill();
    }
    layers.clear();
}

void MoneyStackBehaviour::RebuildLayers() {
    ClearLayers();
    if (!data) {
        Engine::Debug::LogError("[Money Stack]: Stack '{}' has no data", gameObject().name());
        return;
    }
    // At least one layer is allowed, even if the data lists no values.
    const int maxLayers = std::max<int>(1, static_cast<int>(data->layerValues.size()));
    int remaining = Amount();
    if (remaining <= 0) {
        // An empty stack still gets one empty layer, because Add pays into the last layer and
        // takes an empty list to mean an unbound stack.
        layers.push_back(std::make_unique<MoneyStackLayer>(*this, 0, flight.get()));
        return;
    }
    // A saved amount beyond what the layers hold (the data changed since) shows every layer
    // full and keeps the whole amount.
    for (int index = 0; index < maxLayers; ++index) {
        auto layer = std::make_unique<MoneyStackLayer>(*this, index, flight.get());
        // With layers holding 100 and 200, a saved 250 fills the first and puts 150 in the second.
        // A saved 500 shows 300, and the record keeps 500 because nothing here writes to it.
        if (layer->Capacity() >= remaining || index == maxLayers - 1) {
            layer->AddMoney(std::min(remaining, layer->Capacity()), true);
            layers.push_back(std::move(layer));
            return;
        }
        layer->AddMoney(layer->Capacity(), true);
        remaining -= layer->Capacity();
        layers.push_back(std::move(layer));
    }
}

void MoneyStackBehaviour::AddToSave(long long amount) {
    if (save) save->value = Saturate(static_cast<long long>(save->value) + amount);
}

// Splits the amount over the layers, while `addToLayer` decides how the bills arrive. If the top
// layer has room for 30 and 50 comes in, 30 goes there and 20 into a new layer, and the record
// grows by both parts. An amount that exactly fills a layer also opens the next one, if the data
// allows it, and leaves it empty.
template <class F>
void MoneyStackBehaviour::Add(int amount, F&& addToLayer) {
    if (layers.empty()) {
        Engine::Debug::LogError("[Money Stack]: Money added to stack '{}' before it was bound", gameObject().name());
        return;
    }
    const int maxLayers = data ? std::max<int>(1, static_cast<int>(data->layerValues.size())) : 1;
    long long money = amount;
    while (true) {
        MoneyStackLayer& last = *layers.back();
        const long long left = last.MoneyLeft();
        if (money < left) {
            addToLayer(last, static_cast<int>(money));
            AddToSave(money);
            return;
        }
        addToLayer(last, static_cast<int>(left));
        AddToSave(left);
        money -= left;
        if (static_cast<int>(layers.size()) >= maxLayers) {
            // No layer above the last one the data allows: the top stays full, the money counts.
            AddToSave(money);
            return;
        }
        layers.push_back(std::make_unique<MoneyStackLayer>(*this, static_cast<int>(layers.size()), flight.get()));
    }
}

void MoneyStackBehaviour::AddMoney(int amount) {
    Add(amount, [](MoneyStackLayer& layer, int money) { layer.AddMoney(money, false); });
}

void MoneyStackBehaviour::AddMoney(int amount, const Engine::Vector3& position) {
    Add(amount, [&position](MoneyStackLayer& layer, int money) { layer.AddMoney(money, position, false); });
}

int MoneyStackBehaviour::PickedAmount(float multiplier, int amount) {
    const float product = multiplier * static_cast<float>(amount);
    if (std::isnan(product)) return 0;
    // The limits are tested before the cast, because converting a float outside the range of int
    // is undefined. As a float this limit rounds up to 2147483648, so `>=` catches the first value
    // that does not fit. Within range the fraction is dropped: 1.5 times 5 pays 7.
    if (product >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (product <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(product);
}

void MoneyStackBehaviour::OnMoneyPicked(int amount) {
    tempPickedAmount = Saturate(static_cast<long long>(tempPickedAmount) + amount);
    // Each pick moves the deadline, so picks at 10 and 11 seconds lead to one report, after 12.5.
    lastPickedTime = Engine::Time::time() + REPORT_DELAY;
}

Engine::Routine MoneyStackBehaviour::PickMoney() {
    // Stays set while the routine waits between frames, which keeps Update and OnTriggerEnter from
    // starting a second pick.
    isPickingUpMoney = true;
    if (Amount() <= 0) {
        isPickingUpMoney = false;
        co_return;
    }
    int counter = 0;
    const int top = static_cast<int>(layers.size()) - 1;
    // Going from the top down means that erasing a layer does not shift those still to be visited.
    for (int i = top; i >= 0; --i) {
        // The layers can change while the routine waits, so the index is tested again each round.
        if (i >= static_cast<int>(layers.size())) continue;
        MoneyStackLayer& layer = *layers[static_cast<std::size_t>(i)];
        const Engine::Vector3 centre = transform().position() + Engine::Vector3(0, -1, 0);
        for (const auto& slot : layer.FullSlots()) {
            // The bill leaves the stack: nothing of its arrival may move it any more.
            if (slot->moveCase) slot->moveCase->Kill();
            slot->moveCase.reset();
            Engine::Transform* bill = slot->moneyItem.get();
            if (!bill) continue;
            if (flight) flight->Cancel(*bill);
            bill->SetParent(PoolManager::ObjectsContainerTransform(), true);
            if (explosion) explosion->Explode(*bill, centre);
            ++counter;
        }
        // The bottom layer is emptied but kept, so that Add still has a layer to pay into. After
        // the erase, `layer` refers to a destroyed object and must not be used.
        if (i > 0)
            layers.erase(layers.begin() + i);
        else
            layer.Clear();
        // The running total is tested once per layer: totals of 10 or 20 wait a frame, while 7 or
        // 14 go straight on.
        if (counter % 10 == 0) co_await Engine::WaitForNextFrame();
    }

    // The amount is read after the last wait, so money paid in during the pick counts. No wait
    // separates the credit from SetAmount(0): a pick stopped at an earlier wait has credited
    // nothing, and the record is still whole.
    const int final = PickedAmount(boostIncomeMultiplier, Amount());
    const float dx = Engine::Random::Range(-0.5f, 0.5f);
    const float dz = Engine::Random::Range(-0.5f, 0.5f);
    OnAnyPicked().Invoke(final, PlayerCarrier::Position() + Engine::Vector3(dx, 5, dz));
    PendingMoneyCredits::Of(gameObject().world()).Add(final);
    OnMoneyPicked(final);
    SetAmount(0);
    // Raised after the record is set to zero, so listeners read an Amount() of 0.
    onMoneyPickedUp.Invoke();
    isPickingUpMoney = false;
}

void MoneyStackBehaviour::Update() {
    // Also picks up money that arrives while the player stays on the stack; with nothing to pick,
    // the routine ends at once.
    if (isPlayerInZone && !isPickingUpMoney) StartCoroutine(PickMoney());
    if (tempPickedAmount != 0 && Engine::Time::time() > lastPickedTime) ReportPickedAmount();
}

void MoneyStackBehaviour::ReportPickedAmount() {
    // The sum is cleared only after the event, so listeners can still read it from the stack.
    OnPicksReported().Invoke(static_cast<float>(tempPickedAmount), analyticsSourceID);
    tempPickedAmount = 0;
    lastPickedTime = NO_REPORT;
}

void MoneyStackBehaviour::OnTriggerEnter(Engine::Collider&) {
    // Entering starts the pick directly, without waiting for the next Update. The collider is not
    // examined, so the trigger must react to the player alone.
    if (!isPickingUpMoney) StartCoroutine(PickMoney());
    isPlayerInZone = true;
}

void MoneyStackBehaviour::OnTriggerExit(Engine::Collider&) { isPlayerInZone = false; }

// Deactivation stops a pick between layers; the money is laid out again from the save so the
// next visit picks it up.
void MoneyStackBehaviour::OnDisable() {
    // Once active again, the stack waits for a new trigger entry before it picks.
    isPlayerInZone = false;
    if (!isPickingUpMoney) return;
    isPickingUpMoney = false;
    if (save && data) RebuildLayers();
}

}  // namespace Orvane::Kelporia
