#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The loaders driven by the fuzzers. Each runs one input through one loader and returns 0; a
// malformed input is refused by the loader with one of the engine's exceptions, which the
// target catches. Anything else (a crash, another exception, a sanitizer report, a hang) is a
// fault of the loader. The same functions run the kept inputs in the normal test build.
namespace Fuzz {

// A typed record file read into the field table of its record type, written back and read again.
int FieldTables(const uint8_t* data, std::size_t size);
// A resource file: a typed record, a text or an object template, loaded by path.
int Records(const uint8_t* data, std::size_t size);
// An object template loaded, instantiated and run for a few frames.
int Templates(const uint8_t* data, std::size_t size);
// A scene file loaded and run for a few frames.
int Scenes(const uint8_t* data, std::size_t size);
// A template whose timelines (tween animators) are played, reset and resumed.
int Timelines(const uint8_t* data, std::size_t size);
// A save record text read strictly into every record type the game saves.
int SaveRecords(const uint8_t* data, std::size_t size);
// A save store file opened and read under the game's keys in every type.
int StoreFile(const uint8_t* data, std::size_t size);
// Rows of any type code and storage class put into a store and read back in every type.
int StoreValues(const uint8_t* data, std::size_t size);

struct Target {
    std::string_view name;
    int (*run)(const uint8_t*, std::size_t);
};

inline constexpr Target targets[] = {
    {"FieldTables", &FieldTables}, {"Records", &Records},         {"Templates", &Templates},
    {"Scenes", &Scenes},           {"Timelines", &Timelines},     {"SaveRecords", &SaveRecords},
    {"StoreFile", &StoreFile},     {"StoreValues", &StoreValues},
};

}  // namespace Fuzz
