#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

/// An empty folder that is removed, with all that is in it, when the test is over.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "roadshow-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder can be made");
        path = pattern;
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    void write(const std::string& name, const std::string& content) const {
        std::ofstream(path / name) << content;
    }
    std::string read(const std::string& name) const {
        std::ifstream file(path / name);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    std::filesystem::path path;
};
