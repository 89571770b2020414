#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/ui/UIPage.h"
#include "progression/tasks/TaskItemUI.h"

namespace Orvane::Kelporia {

// The tasks window. It has no content of its own yet: its rows are there for a later design.
class TasksPanelUI final : public UIPage {
public:
    const char* TypeName() const override { return "TasksPanelUI"; }

    std::vector<Engine::Handle<TaskItemUI>> taskUIs;

    void Init() override {}
    void Show() override {}
    void Hide() override {}

    static void Reflect(Engine::TypeBuilder<TasksPanelUI>& t) { t.Field("taskUIs", &TasksPanelUI::taskUIs); }
};

}  // namespace Orvane::Kelporia
