// Fuzzes the legacy native reader: every input is given a legacy version tag.
#include "fuzz_sheet_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    mirax::fuzz::LoadFuzzedFile(data, size, ".mrx", "-2.0 ");
    return 0;
}
