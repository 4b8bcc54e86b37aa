#pragma once
// The window tests of this folder run on a suite folder of their choice (CALORVANE_SUITE, put
// back afterwards) with the scripted ports installed.
#include "socle/PortsFactices.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

class SuiteDeTest {
public:
    explicit SuiteDeTest(const std::filesystem::path& dossier)
    {
        if (const char* ancienne = std::getenv("CALORVANE_SUITE")) ancienne_ = ancienne;
        ::setenv("CALORVANE_SUITE", dossier.c_str(), 1);
    }
    ~SuiteDeTest()
    {
        if (ancienne_) ::setenv("CALORVANE_SUITE", ancienne_->c_str(), 1);
        else ::unsetenv("CALORVANE_SUITE");
    }
    SuiteDeTest(const SuiteDeTest&) = delete;
    SuiteDeTest& operator=(const SuiteDeTest&) = delete;

    PortsFactices faux;

private:
    std::optional<std::string> ancienne_;
    InstallationPorts installation_{faux.ports()};
};

// The suite folder the build made, with its shipped media.
inline std::filesystem::path SuiteLivrée() { return CALORVANE_SUITE_DIR; }
