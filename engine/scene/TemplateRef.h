#pragma once
#include <memory>
#include <string>

namespace Engine {

class HierarchyData;

// A template named in data or code. Resolved on first use (data files resolve it while they
// load, so a missing template is reported with the file that names it).
class TemplateRef {
public:
    TemplateRef() = default;
    TemplateRef(std::string name) : name_(std::move(name)) {}
    TemplateRef(const char* name) : name_(name) {}

    const std::string& name() const { return name_; }
    bool empty() const { return name_.empty(); }
    explicit operator bool() const { return !name_.empty(); }

    // The prepared template; loads it through the current world's asset database when needed.
    // Null (with the error logged and recorded as a data error) when it cannot be loaded.
    std::shared_ptr<const HierarchyData> Resolve() const;
    void Bind(std::shared_ptr<const HierarchyData> data) const { data_ = std::move(data); }

    friend bool operator==(const TemplateRef& a, const TemplateRef& b) { return a.name_ == b.name_; }

private:
    std::string name_;
    mutable std::shared_ptr<const HierarchyData> data_;
};

}  // namespace Engine
