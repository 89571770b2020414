#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane::Kelporia {

class AbstractTask;

// One row of the tasks window.
class TaskItemUI : public Engine::Behaviour {
public:
    const char* TypeName() const override { return "TaskItemUI"; }

    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Image> checkmarkImage;
    Engine::Handle<Engine::Text> desctiptionText;
    Engine::Handle<Engine::Text> progressText;
    Engine::Handle<Engine::Text> getAmountText;
    Engine::Handle<Engine::Text> rewardAmountText;
    Engine::Handle<Engine::Image> progressFill;
    Engine::Handle<Engine::GameObject> getButtonObject;
    Engine::Handle<Engine::GameObject> rewardObject;

    AbstractTask* Task() const { return task; }
    // Shows the task: icon, description, progress, reward; a done task shows its get button.
    void Init(AbstractTask* task);

    static void Reflect(Engine::TypeBuilder<TaskItemUI>& t);

private:
    AbstractTask* task = nullptr;
};

}  // namespace Orvane::Kelporia
