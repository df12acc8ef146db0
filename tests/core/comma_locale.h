// A decimal-comma LC_NUMERIC for the tests of number texts the process locale must not touch.
#pragma once

#include <clocale>
#include <cstdio>
#include <string>

namespace mirax::testing {

// Switches LC_NUMERIC to the first installed locale that writes 0.5 as "0,5" (the user's
// Polish locale, which Qt sets from the environment) and restores the previous one.
class CommaLocale {
  public:
    CommaLocale() {
        const char* previous = std::setlocale(LC_NUMERIC, nullptr);
        saved_ = previous != nullptr ? previous : "C";
        for (const char* name : {"pl_PL.UTF-8", "pl_PL.utf8", "de_DE.UTF-8", "fr_FR.UTF-8",
                                 "Polish_Poland.1250", "pl-PL"}) {
            if (std::setlocale(LC_NUMERIC, name) == nullptr)
                continue;
            char probe[16];
            std::snprintf(probe, sizeof probe, "%.1f", 0.5);
            active_ = std::string(probe) == "0,5";
            if (active_)
                return;
        }
        Restore();
    }
    ~CommaLocale() { Restore(); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // False when no such locale is installed (the test then skips).
    bool Active() const { return active_; }
    void Restore() { std::setlocale(LC_NUMERIC, saved_.c_str()); }

  private:
    std::string saved_;
    bool active_ = false;
};

}  // namespace mirax::testing
