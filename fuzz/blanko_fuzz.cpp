// Fuzzes the reader of the Blanko program's files (.bln) through the file dispatcher.
#include "fuzz_sheet_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    mirax::fuzz::LoadFuzzedFile(data, size, ".bln");
    return 0;
}
