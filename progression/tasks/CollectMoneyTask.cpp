/*
 * Counts money gains into the task's save record while a currency subscription is open, and raises
 * the completion event when the count passes the target. The record is bound separately, and gains
 * are ignored until it is.
 */
#include "progression/tasks/CollectMoneyTask.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "framework/currencies/CurrenciesController.h"
#include "port/level/LevelController.h"

namespace Orvane::Kelporia {

void CollectMoneyTask::StartCollecting() {
    // A second subscription would count each gain twice and lose the first connection, which
    // StopCollecting needs.
    if (currencyConnection) return;
    currencyConnection = CurrenciesController::OnCurrencyAmountChanged().Add(
        [this](Currency::Type currency, int amount, int difference) { OnCurrencyChanged(currency, amount, difference); });
}

void CollectMoneyTask::StopCollecting() {
    CurrenciesController::OnCurrencyAmountChanged().Remove(currencyConnection);
    currencyConnection = {};
}

void CollectMoneyTask::InitEmptySave(std::shared_ptr<TasksSave::TaskSave> record) {
    AbstractTask::InitEmptySave(std::move(record));
    if (!save) return;
    const int amount = LevelController::GetRVMoneyAmount();
    // The target is fixed here and kept in the record, so a restored task keeps the amount it was
    // given when new.
    save->target = amount == 0 ? DEFAULT_TARGET : amount;
}

void CollectMoneyTask::OnCurrencyChanged(Currency::Type currency, int /*amount*/, int difference) {
    if (currency != Currency::Type::Money || difference < 0 || !save) return;
    // Wide sum: a huge gain must not wrap the progress below the target.
    const long long value = static_cast<long long>(save->value) + difference;
    // Reaching the target exactly leaves the task open: with a target of 100 and 90 collected, a
    // gain of 10 stores 100, while a gain of 11 is capped to 100 and completes it.
    if (value > save->target) {
        save->value = save->target;
        save->isCompleted = true;
        onCompleted.Invoke(*this);
    } else {
        save->value = static_cast<int>(value);
    }
}

void CollectMoneyTask::DebugTask() const {
    Engine::Debug::Log("Collect Money Task");
    Engine::Debug::Log("Value = " + std::to_string(Value()));
    Engine::Debug::Log("Target = " + std::to_string(Target()));
    Engine::Debug::Log(std::string("Is Completed = ") + (IsCompleted() ? "True" : "False"));
}

std::string CollectMoneyTask::GetDescription() const {
    const std::string& format = data ? data->TaskDescription() : std::string();
    // Designers' text: a malformed format shows as written rather than failing.
    try {
        fmt::dynamic_format_arg_store<fmt::format_context> args;
        args.push_back(Target());
        return fmt::vformat(format, args);
    } catch (const fmt::format_error&) {
        return format;
    }
}

}  // namespace Orvane::Kelporia
