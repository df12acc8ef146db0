// What both platform file layers share: the open file's ownership and the unique numbers.
#include "core/io/platform_file.h"

#include <atomic>
#include <chrono>
#include <random>

namespace mirax::platform {

OpenFile::~OpenFile() {
    Close();
}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
    if (this != &other) {
        Close();
        handle_ = other.handle_;
        other.handle_ = -1;
    }
    return *this;
}

std::uint64_t UniqueNumber() {
    static std::atomic<std::uint64_t> counter{0};
    static const std::uint64_t seed = [] {
        std::random_device device;
        return (std::uint64_t{device()} << 32) ^ device() ^
               static_cast<std::uint64_t>(
                   std::chrono::steady_clock::now().time_since_epoch().count());
    }();
    std::uint64_t mixed =
        seed ^ (ProcessNumber() << 40) ^ (counter.fetch_add(1) * 0x9E3779B97F4A7C15ull);
    // A final mix (splitmix64) spreads the counter over every digit of the name.
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
    return mixed ^ (mixed >> 31);
}

}  // namespace mirax::platform
