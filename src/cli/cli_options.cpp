// ParseOptions and the usage text.
#include "cli_options.h"

#include <charconv>

namespace mirax::cli {

namespace {

bool ParseInt(std::string_view text, int& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// "L,T,R,B", or "L,T,R" for a one-row range (bottom = top).
std::optional<PreviewRange> ParseRange(std::string_view text, int parts) {
    int values[4] = {0, 0, 0, 0};
    for (int i = 0; i < parts; ++i) {
        std::size_t comma = text.find(',');
        bool last = i == parts - 1;
        if (last != (comma == std::string_view::npos))
            return std::nullopt;
        if (!ParseInt(text.substr(0, comma), values[i]))
            return std::nullopt;
        text = last ? std::string_view() : text.substr(comma + 1);
    }
    PreviewRange range{values[0], values[1], values[2], parts == 4 ? values[3] : values[1]};
    return range;
}

struct CommandShape {
    const char* name;
    std::size_t files;
};

constexpr CommandShape kCommands[] = {{"show", 1}, {"convert", 2}, {"stats", 1}, {"fit", 1}};

bool TakeValue(const std::vector<std::string>& args, std::size_t& i, std::string& value) {
    if (i + 1 >= args.size())
        return false;
    value = args[++i];
    return true;
}

}  // namespace

const char* UsageText() {
    return "Użycie:\n"
           "  mirax-cli show PLIK [opcje]\n"
           "  mirax-cli convert PLIK WYNIK [opcje]\n"
           "  mirax-cli stats PLIK --column C [opcje]\n"
           "  mirax-cli fit PLIK --x C --y C [--parabola] [opcje]\n"
           "  mirax-cli --version\n"
           "  mirax-cli --help\n"
           "Opcje:\n"
           "  --config INI       plik ustawień programu\n"
           "  --data L,T,R,B     zakres danych pliku tekstowego (kolumny i wiersze podglądu)\n"
           "  --names L,T,R      zakres nazw zmiennych\n"
           "  --units L,T,R      zakres jednostek\n"
           "  --comment L,T,R,B  zakres komentarza\n"
           "Zakres niepodany nie jest importowany. WYNIK z rozszerzeniem .csv zapisywany jest\n"
           "jako plik wymiany danych, każdy inny w formacie programu.\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    if (args.empty()) {
        error = "brak polecenia";
        return std::nullopt;
    }
    if (args[0] == "--version" || args[0] == "--help") {
        options.command = args[0].substr(2);
        if (args.size() > 1) {
            error = "zbędne argumenty";
            return std::nullopt;
        }
        return options;
    }
    const CommandShape* shape = nullptr;
    for (const CommandShape& command : kCommands) {
        if (args[0] == command.name)
            shape = &command;
    }
    if (!shape) {
        error = "nieznane polecenie " + args[0];
        return std::nullopt;
    }
    options.command = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string value;
        auto range = [&](std::optional<PreviewRange>& target, int parts) {
            if (!TakeValue(args, i, value) || !(target = ParseRange(value, parts))) {
                error = "zły zakres " + arg + " " + value;
                return false;
            }
            return true;
        };
        auto number = [&](std::optional<int>& target) {
            int parsed = 0;
            if (!TakeValue(args, i, value) || !ParseInt(value, parsed)) {
                error = "zły numer kolumny " + arg + " " + value;
                return false;
            }
            target = parsed;
            return true;
        };
        bool ok = true;
        if (arg == "--config") {
            ok = TakeValue(args, i, value);
            options.config = value;
            if (!ok)
                error = "brak pliku ustawień";
        } else if (arg == "--data") {
            ok = range(options.data, 4);
        } else if (arg == "--names") {
            ok = range(options.names, 3);
        } else if (arg == "--units") {
            ok = range(options.units, 3);
        } else if (arg == "--comment") {
            ok = range(options.comment, 4);
        } else if (arg == "--column" && options.command == "stats") {
            ok = number(options.column);
        } else if (arg == "--x" && options.command == "fit") {
            ok = number(options.x);
        } else if (arg == "--y" && options.command == "fit") {
            ok = number(options.y);
        } else if (arg == "--parabola" && options.command == "fit") {
            options.parabola = true;
        } else if (arg.starts_with("--")) {
            error = "nieznana opcja " + arg;
            ok = false;
        } else {
            options.files.push_back(arg);
        }
        if (!ok)
            return std::nullopt;
    }
    if (options.files.size() != shape->files) {
        error = "zła liczba plików";
        return std::nullopt;
    }
    if ((options.command == "stats" && !options.column) ||
        (options.command == "fit" && (!options.x || !options.y))) {
        error = "brak numeru kolumny";
        return std::nullopt;
    }
    return options;
}

}  // namespace mirax::cli
