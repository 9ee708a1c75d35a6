// The libFuzzer entry of one target, chosen when the program is built (FUZZ_TARGET).
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) { return Fuzz::FUZZ_TARGET(data, size); }
