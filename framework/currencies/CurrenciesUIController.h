#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/currencies/Currency.h"
#include "framework/pool/ObjectTemplate.h"
#include "framework/pool/PoolGeneric.h"

namespace Orvane {

class CurrencyUI;

// The currency panels of the interface: always-shown ones from the start, others for ten
// seconds after their amount changed.
class CurrenciesUIController final : public Engine::Behaviour {
public:
    static constexpr float DISALBE_PANEL_IN_SECONDS = 10.0f;

    const char* TypeName() const override { return "CurrenciesUIController"; }
    static void Reflect(Engine::TypeBuilder<CurrenciesUIController>& t);

    void Initialise(std::vector<Currency>& currencies);
    // A shown panel takes the new text and bounces; a currency without one is activated.
    void RedrawCurrency(Currency::Type type, int amount);
    void ActivateCurrency(Currency::Type type, bool doNotHide = false);
    void ActivateAllExistingCurrencies();
    void DisableCurrency(Currency::Type type);
    // The shown panel, or null.
    CurrencyUI* GetCurrencyUI(Currency::Type type) const;

    ObjectTemplate panelObject;
    Engine::Handle<Engine::Transform> parentTrasnform;

private:
    CurrencyUI* TakePanel(Currency& currency);
    void ScheduleHide(Currency::Type type, CurrencyUI& panel);

    std::vector<Currency>* currencies = nullptr;
    std::shared_ptr<PoolGeneric<CurrencyUI>> panelPool;
    std::unordered_map<int, Engine::Handle<CurrencyUI>> activePanelsUI;
};

}  // namespace Orvane
