// mirax-cli: the Mirax core from a terminal; output in UTF-8.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_host.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/terminal.h"
#include "core/error.h"

int main(int argc, char** argv) {
    using namespace mirax::cli;
    SetUpStandardStreams();
    std::string error;
    std::optional<Options> options = ParseOptions(ProgramArguments(argc, argv), error);
    if (!options) {
        std::fprintf(stderr, "mirax-cli: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    try {
        if (options->command == "version") {
            std::printf("mirax-cli %s\n", MIRAX_VERSION);
            return 0;
        }
        if (options->command == "help") {
            std::fputs(UsageText(), stdout);
            return 0;
        }
        if (options->command == "show")
            return RunShow(*options);
        if (options->command == "convert")
            return RunConvert(*options);
        if (options->command == "stats")
            return RunStats(*options);
        if (options->command == "histogram")
            return RunHistogramPicture(*options);
        if (options->command == "graph")
            return RunGraphPicture(*options);
        return RunFit(*options);
    } catch (const std::exception& failure) {
        // A refusal's own message; running out of memory in Polish too.
        PrintError(mirax::FailureText(failure));
        return 1;
    }
}
