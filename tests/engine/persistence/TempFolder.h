#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/persistence/DataFolder.h"

namespace Engine::Testing {

// A fresh folder under the system's temporary folder, made the data folder while it lives.
class TempFolder {
public:
    TempFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kelp-persist-XXXXXX").string();
        path_ = mkdtemp(tmpl.data());
        DataFolder::SetOverride(path_);
    }
    ~TempFolder() {
        DataFolder::SetOverride({});
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace Engine::Testing
