#pragma once
// A fresh temporary directory made the current one for the life of the
// object, with both printers on their default files there; everything is put
// back afterwards.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <utility>
#include <vector>

namespace veldar::test {

class InTempDir {
public:
    InTempDir() : before_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "veldar-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
        dir_ = pattern;
        std::filesystem::current_path(dir_);
        for (const char* var : {"VELDAR_LPT1", "VELDAR_LPT2"}) {
            if (const char* v = std::getenv(var)) saved_.emplace_back(var, v);
            ::unsetenv(var);
        }
    }
    ~InTempDir() {
        std::filesystem::current_path(before_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        for (const auto& [var, v] : saved_) ::setenv(var.c_str(), v.c_str(), 1);
    }
    InTempDir(const InTempDir&) = delete;
    InTempDir& operator=(const InTempDir&) = delete;
    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path before_, dir_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

}  // namespace veldar::test
