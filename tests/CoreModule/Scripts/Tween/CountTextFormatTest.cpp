/*
 * Compares the text FormatCount makes from an integer and a .NET-style pattern with a table of
 * expected strings, and checks that an unknown specifier throws.
 */
#include <gtest/gtest.h>

#include <string>

#include "CoreModule/Scripts/Tween/CountTextFormat.h"
#include "Engine/Core/Exception.h"

namespace {

using OrvantaGames::Core::Tween::FormatCount;

struct FormatCase {
    int value;
    const char* format;
    const char* text;
};

TEST(CountTextFormat, FormatsWithStandardAndCustomPatterns) {
    // Digits fill custom placeholders from the right, so 1234 in "00:00" gives 12:34 and 9 gives
    // 00:09. "#" drops a zero that "0" keeps, and semicolons separate the positive, negative and
    // zero sections.
    const FormatCase cases[] = {
        {0, "", "0"},           {-12, "", "-12"},           {7, "D3", "007"},          {-7, "D3", "-007"},
        {12345, "N0", "12,345"}, {-1234, "N", "-1,234.00"}, {5, "F1", "5.0"},          {42, "G", "42"},
        {255, "X", "FF"},       {255, "x4", "00ff"},        {1234567, "#,0", "1,234,567"}, {5, "000", "005"},
        {0, "#", ""},           {0, "0", "0"},              {42, "0 pt", "42 pt"},     {42, "'#'0", "#42"},
        {-5, "0;(0)", "(5)"},   {0, "0;-0;zero", "zero"},   {3, "0.00", "3.00"},       {12, "\\#0", "#12"},
        {9, "00:00", "00:09"},  {1234, "00:00", "12:34"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatCount(c.value, c.format), c.text) << c.value << " with " << c.format;
}

TEST(CountTextFormat, UnknownStandardSpecifierFails) {
    EXPECT_THROW(FormatCount(1, "Q2"), Engine::FormatException);
}

}  // namespace
