#pragma once
// A desktop opener without a program for any type, as xdg-open is on a desktop that has none:
// while the object lives, PATH holds only a folder whose xdg-open notes the file it was given,
// says so on standard error and exits with 3. Free of any test framework.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/temp_dir.h"

class FailingOpener {
public:
    FailingOpener() {
        folder_.write("xdg-open", "#!/bin/sh\necho \"$1\" >> '" + folder_.file("given") +
                                      "'\necho 'xdg-open: no method available' >&2\nexit 3\n");
        std::filesystem::permissions(folder_.file("xdg-open"), std::filesystem::perms::owner_all);
        if (const char* path = std::getenv("PATH")) saved_ = path;
        ::setenv("PATH", folder_.path().c_str(), 1);
    }
    ~FailingOpener() {
        if (saved_)
            ::setenv("PATH", saved_->c_str(), 1);
        else
            ::unsetenv("PATH");
    }
    // The files the opener was given, one a line.
    std::string given() const { return folder_.read("given"); }

    FailingOpener(const FailingOpener&) = delete;
    FailingOpener& operator=(const FailingOpener&) = delete;

private:
    TempDir folder_;
    std::optional<std::string> saved_;
};
