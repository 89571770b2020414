#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeBuilder.h"
#include "framework/pool/ObjectTemplate.h"
#include "framework/pool/Pool.h"
#include "framework/save/ISaveObject.h"

namespace Orvane {

// One kind of in-game money: its definition (icon, models, pickup sound) and, once the
// database is initialised, its pools and its saved amount.
class Currency {
public:
    enum class Type : std::int32_t { Money = 0 };

    // The saved amount of one currency, kept under "currency:" and the type's number.
    class Save : public ISaveObject {
    public:
        int amount = 0;

        int Amount() const { return amount; }
        void SetAmount(int value) { amount = value; }
        // Runs OnFlushing first, so that money still on its way is counted in the write.
        void Flush() override;

        // Raised by every Flush of a currency record, right before the save is written.
        static Engine::Event<>& OnFlushing();
    };

    Type currencyType = Type::Money;
    std::shared_ptr<Engine::Sprite> icon;
    ObjectTemplate model;
    ObjectTemplate pickableObject;
    ObjectTemplate storageObject;  // the bills of money stacks
    std::shared_ptr<const Engine::AudioClip> pickUpSound;
    bool displayAlways = false;  // its panel stays visible

    static void Reflect(Engine::TypeBuilder<Currency>& t);

    // Builds the three pools; the copies are made on first use.
    void Initialise();
    void SetSave(std::shared_ptr<Save> save) { this->save = std::move(save); }

    Type CurrencyType() const { return currencyType; }
    const std::shared_ptr<Engine::Sprite>& Icon() const { return icon; }
    const ObjectTemplate& Model() const { return model; }
    const ObjectTemplate& PickableObject() const { return pickableObject; }
    const ObjectTemplate& StorageObject() const { return storageObject; }
    const std::shared_ptr<const Engine::AudioClip>& PickUpSound() const { return pickUpSound; }
    bool DisplayAlways() const { return displayAlways; }
    Pool* GetPool() const { return pool.get(); }
    Pool* PickablePool() const { return pickablePool.get(); }
    Pool* StoragePool() const { return storagePool.get(); }
    const std::shared_ptr<Save>& GetSave() const { return save; }

    // The saved amount (0 without a record).
    int Amount() const { return save ? save->amount : 0; }
    void SetAmount(int value) {
        if (save) save->amount = value;
    }
    // The short text of the controller's amount of this type.
    std::string AmountFormatted() const;

    // "Money" and so on: the type's name.
    static std::string TypeName(Type type);

private:
    std::shared_ptr<Pool> pool;
    std::shared_ptr<Pool> pickablePool;
    std::shared_ptr<Pool> storagePool;
    std::shared_ptr<Save> save;
};

inline const Engine::NrbfRegistration<Currency::Save> kCurrencySaveClass{
    "Orvane.Currency+Save", Engine::NrbfField("amount", &Currency::Save::amount)};

}  // namespace Orvane
