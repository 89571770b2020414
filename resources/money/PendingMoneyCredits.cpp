/*
 * Holds each money credit under its own delayed call and adds it to the balance when the call
 * fires or when the save is flushed, whichever comes first. Both paths end in Apply, whose done
 * flag makes a credit count once.
 */
#include "resources/money/PendingMoneyCredits.h"

#include <algorithm>

#include "engine/core/World.h"
#include "framework/currencies/CurrenciesController.h"
#include "framework/currencies/Currency.h"
#include "framework/tween/Tween.h"

namespace Orvane::Kelporia {
namespace {

// Every write of the save flushes the money record first; that is the moment to pay.
void HookSaveFlush() {
    // The static initialiser runs once, so creating further worlds adds no second handler. The
    // handler looks up the current world at each flush instead of capturing one.
    static const bool hooked = [] {
        Currency::Save::OnFlushing().Add([] {
            if (auto* world = Engine::World::currentOrNull())
                if (auto* credits = world->findService<PendingMoneyCredits>()) credits->ApplyAll();
        });
        return true;
    }();
    (void)hooked;
}

}  // namespace

PendingMoneyCredits::PendingMoneyCredits(Engine::World&) { HookSaveFlush(); }

PendingMoneyCredits& PendingMoneyCredits::Of(Engine::World& world) { return world.service<PendingMoneyCredits>(); }

void PendingMoneyCredits::Add(int amount) {
    auto credit = std::make_shared<Credit>();
    credit->amount = amount;
    credits.push_back(credit);
    // The credit owns the call, so a shared pointer in the callback would form a cycle. Once the
    // credit is gone the lock fails and `this` is not used.
    std::weak_ptr<Credit> weak = credit;
    credit->call = Tween::DelayedCall(CREDIT_DELAY, [this, weak] {
        if (auto c = weak.lock()) Apply(*c);
    });
}

void PendingMoneyCredits::Apply(Credit& credit) {
    if (credit.done) return;
    credit.done = true;
    if (credit.call) credit.call->Kill();
    credit.call.reset();
    const int amount = credit.amount;
    // Both callers hold a shared pointer, so `credit` survives its removal from the list.
    std::erase_if(credits, [](const std::shared_ptr<Credit>& c) { return c->done; });
    CurrenciesController::Add(Currency::Type::Money, amount, true);
}

void PendingMoneyCredits::ApplyAll() {
    // Apply erases from `credits`, which would invalidate a loop running over the list itself.
    auto waiting = credits;
    for (auto& c : waiting) Apply(*c);
}

}  // namespace Orvane::Kelporia
