#pragma once
#include <string>

#include "engine/persistence/NrbfRegistration.h"

namespace Orvane {

// A save record: a subsystem's saved state, owned by the save system once first requested.
class ISaveObject : public Engine::NrbfObject {
public:
    // Copies live state into the saved fields just before a write.
    virtual void Flush() = 0;
    // The record's text form for the developer log: its saved class name.
    virtual std::string ToString() const;
};

inline const Engine::NrbfInterface<ISaveObject> kISaveObjectClass{"ISaveObject"};

}  // namespace Orvane
