/*
 * Copies a task's state into the widgets of one row. It subscribes to nothing, so later progress
 * shows only after another Init.
 */
#include "progression/tasks/TaskItemUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "progression/tasks/AbstractTask.h"

namespace Orvane::Kelporia {

void TaskItemUI::Init(AbstractTask* value) {
    // The row does not own the task, so this pointer dangles once the owner destroys it.
    task = value;
    // Null clears the pointer but leaves the widgets showing whatever they had.
    if (!task) return;
    if (auto* image = icon.get(); image && task->Data()) image->SetSprite(task->Data()->TaskIcon());
    if (auto* text = desctiptionText.get()) text->SetText(task->GetDescription());
    // With 30 of 100 collected the text reads 30/100 and the bar below is filled to 0.3.
    if (auto* text = progressText.get()) text->SetText(std::to_string(task->Value()) + "/" + std::to_string(task->Target()));
    // A target of 0 would divide by nothing: such a task counts as full.
    if (auto* fill = progressFill.get())
        fill->SetFillAmount(task->Target() > 0 ? static_cast<float>(task->Value()) / static_cast<float>(task->Target()) : 1.0f);
    for (auto* text : {getAmountText.get(), rewardAmountText.get()})
        if (text) text->SetText(std::to_string(task->Reward()));
    // The get button and the checkmark show together on a done task, the reward object only on an
    // open one.
    const bool done = task->IsCompleted();
    if (auto* go = getButtonObject.get()) go->SetActive(done);
    if (auto* image = checkmarkImage.get()) image->gameObject().SetActive(done);
    if (auto* go = rewardObject.get()) go->SetActive(!done);
}

void TaskItemUI::Reflect(Engine::TypeBuilder<TaskItemUI>& t) {
    t.Field("icon", &TaskItemUI::icon)
        .Field("checkmarkImage", &TaskItemUI::checkmarkImage)
        .Field("desctiptionText", &TaskItemUI::desctiptionText)
        .Field("progressText", &TaskItemUI::progressText)
        .Field("getAmountText", &TaskItemUI::getAmountText)
        .Field("rewardAmountText", &TaskItemUI::rewardAmountText)
        .Field("progressFill", &TaskItemUI::progressFill)
        .Field("getButtonObject", &TaskItemUI::getButtonObject)
        .Field("rewardObject", &TaskItemUI::rewardObject);
}

}  // namespace Orvane::Kelporia
