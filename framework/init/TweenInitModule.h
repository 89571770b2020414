#pragma once
#include "framework/init/InitModule.h"

namespace Orvane {

// Puts the tween host on the initialiser's object with the list sizes of the project.
class TweenInitModule final : public InitModule {
public:
    TweenInitModule() { moduleName = "Tween"; }
    int tweensUpdateCount = 300;      ///< starting slots of the frame list, >= 0
    int tweensFixedUpdateCount = 30;  ///< starting slots of the fixed list, >= 0
    int tweensLateUpdateCount = 0;    ///< starting slots of the late list, >= 0
    bool systemLogs = false;

    void CreateComponent(Initialiser& initialiser) override;
    static void Reflect(Engine::TypeBuilder<TweenInitModule>& t);
};

}  // namespace Orvane
