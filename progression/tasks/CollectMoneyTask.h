#pragma once
#include "engine/core/Event.h"
#include "framework/currencies/Currency.h"
#include "progression/tasks/AbstractTask.h"
#include "progression/tasks/IntTaskData.h"

namespace Orvane::Kelporia {

// Earn an amount of money: every gain counts, spending takes nothing back. The task is done
// once the money earned passes the target.
class CollectMoneyTask : public AbstractTask {
public:
    static constexpr int DEFAULT_TARGET = 100;  // when no rewarded money amount can be had

    explicit CollectMoneyTask(IntTaskData* data) : AbstractTask(data, TaskType::CollectMoney) {}
    ~CollectMoneyTask() override { StopCollecting(); }

    IntTaskData* Data() const { return static_cast<IntTaskData*>(data); }

    void StartCollecting() override;
    void StopCollecting() override;
    // The base step, then the target: the rewarded-video money amount of this moment.
    void InitEmptySave(std::shared_ptr<TasksSave::TaskSave> record) override;
    void DebugTask() const override;
    std::string GetDescription() const override;

    void OnCurrencyChanged(Currency::Type currency, int amount, int difference);

private:
    Engine::Connection currencyConnection{};
};

}  // namespace Orvane::Kelporia
