#pragma once
#include <string>

namespace Engine {

// Base of every data asset: a class with fields loaded from assets/data/<name>.json, shared by
// every reader through Assets::Load<T>(name). Register the class like a component.
class DataAsset {
public:
    virtual ~DataAsset() = default;
    // The file's base name; what a reference to the asset writes.
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

private:
    std::string name_;
};

}  // namespace Engine
