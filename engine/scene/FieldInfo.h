#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/FieldContext.h"

namespace Engine {

// One registered field of a class: reads, writes and copies the member behind a pointer to
// the registered class.
class FieldInfo {
public:
    explicit FieldInfo(std::string name) : name_(std::move(name)) {}
    virtual ~FieldInfo() = default;
    FieldInfo(const FieldInfo&) = delete;
    FieldInfo& operator=(const FieldInfo&) = delete;

    const std::string& name() const { return name_; }
    // Reads `value` into the member of `object`; with a null object, into a scratch value
    // (used to check a file before anything is built).
    virtual void Read(void* object, const Json& value, ReadContext& ctx) const = 0;
    virtual Json Write(const void* object, WriteContext& ctx) const = 0;
    virtual void Copy(const void* source, void* target, CopyContext& ctx) const = 0;

private:
    std::string name_;
};

// The fields of one class, in declaration order.
class TypeFields {
public:
    void Add(std::unique_ptr<FieldInfo> field);
    const FieldInfo* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<FieldInfo>>& all() const { return fields_; }

    // Reads a JSON object of fields; a name that is no field is an error. Missing fields keep
    // the class's defaults.
    void ReadObject(void* object, const Json& value, ReadContext& ctx) const;
    Json WriteObject(const void* object, WriteContext& ctx) const;
    void CopyObject(const void* source, void* target, CopyContext& ctx) const;

private:
    std::vector<std::unique_ptr<FieldInfo>> fields_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace Engine
