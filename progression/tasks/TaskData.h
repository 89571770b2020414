/*
 * Adds a shared variable of a concrete type to task data, readable as T or through the base as an
 * AbstractVariable, so T must derive from AbstractVariable.
 */
#pragma once
#include <memory>

#include "progression/tasks/AbstractTaskData.h"
#include "progression/tasks/AbstractVariable.h"

namespace Orvane::Kelporia {

// Task data that carries a variable of type T.
template <class T>
class TaskData : public AbstractTaskData {
public:
    std::shared_ptr<T> variable;

    T* Variable() const { return variable.get(); }
    AbstractVariable* GetAbstractVariable() const override { return variable.get(); }

    static void Reflect(Engine::TypeBuilder<TaskData<T>>& t) { t.template Base<AbstractTaskData>().Field("variable", &TaskData<T>::variable); }
};

}  // namespace Orvane::Kelporia
