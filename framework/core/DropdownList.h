#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Orvane {

// Named choices for a settings field, in the order they were added.
template <class T>
class DropdownList {
public:
    std::vector<std::pair<std::string, T>> values;

    DropdownList() = default;
    // Copies the pairs of a list of another value type.
    template <class U>
    explicit DropdownList(const DropdownList<U>& other) {
        values.reserve(other.values.size());
        for (const auto& [name, value] : other.values) values.emplace_back(name, static_cast<T>(value));
    }

    void Add(std::string displayName, T value) { values.emplace_back(std::move(displayName), std::move(value)); }

    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }
    std::size_t size() const { return values.size(); }
};

}  // namespace Orvane
