// The command line of mirax-cli.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "io/sheet_host.h"

namespace mirax::cli {

struct Options {
    std::string command;  // "show", "convert", "stats", "fit", "version", "help"
    std::vector<std::string> files;
    std::optional<std::string> config;
    std::optional<PreviewRange> data;
    std::optional<PreviewRange> names;
    std::optional<PreviewRange> units;
    std::optional<PreviewRange> comment;
    std::optional<int> column;
    std::optional<int> x;
    std::optional<int> y;
    bool parabola = false;
};

// The options, or nullopt with the reason in `error` for a command line that is not usable.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

// The usage text, ending with a line break.
const char* UsageText();

}  // namespace mirax::cli
