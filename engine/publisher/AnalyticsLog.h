#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace Engine {

// Appends analytics events to a JSON-lines file, one event a line:
//   {"kind":"design","name":"CP:1:MarketOpened","fields":{"value":0.0},"time":12.5}
// Each line goes out in one write to a file opened for appending; a line that cannot be
// written whole is cut off again, so the file only ever holds whole lines.
class AnalyticsLog {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit AnalyticsLog(std::filesystem::path file) : file_(std::move(file)) {}

    // False (with a warning logged once) when the line could not be written.
    bool Append(const std::string& kind, const std::string& name, const nlohmann::json& fields, double time);

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    bool warned_ = false;
};

}  // namespace Engine
