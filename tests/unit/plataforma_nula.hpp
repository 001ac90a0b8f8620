// A platform with no device behind it, for engine tests that need an Engine and nothing else:
// no files, no alerts, no text fields.
#pragma once
#include "engine/platform.hpp"

namespace prueba {

struct NullPlatform : eng::Platform {
    eng::DeviceInfo device() const override { return {}; }
    int64_t wallClockSeconds() const override { return 0; }
    std::filesystem::path documentsDir() override { return "/nonexistent"; }
    std::filesystem::path tempDir() override { return "/nonexistent"; }
    void alert(const std::string&, const std::string&, const std::vector<std::string>&, std::function<void(int)>, int = 1) override {}
    void setAlertView(eng::AlertView*) override {}
    std::unique_ptr<eng::TextField> newTextField() override { return nullptr; }
};

}  // namespace prueba
