/*
 * Checks how records become JSON text and come back, driven by the field tables that the types
 * build in their static DescribeFields. Tests either write a value and read it back, or feed in
 * hand-written text and look at the resulting values or the exception. Reading is covered in three
 * forms: into a fresh value, over an existing one, and strictly, where unknown members are errors.
 * The types near the end try out tables with inheritance, private members and a repeated name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Serialization/Json.h"

namespace {

using Engine::FieldTable;

// Read as a number and not by name: the wrong-type test below refuses "Angry" for such a field.
enum class Mood : int16_t { Calm = 0, Angry = 7 };

struct Inner {
    // Not zero, so a default that was kept inside a nested record can be told from a zeroed field.
    int32_t count = 1;
    std::string label = "inner";
    static void DescribeFields(FieldTable<Inner>& t) {
        t.Field("count", &Inner::count);
        t.Field("label", &Inner::label);
    }
};

struct Record {
    bool flag = false;
    int8_t tiny = 0;
    uint16_t word = 0;
    // The nonzero defaults here and in ratio, text and color serve the missing-member test: 5 or
    // "default" can only come from the initialisers.
    int32_t number = 5;
    int64_t big = 0;
    uint64_t huge = 0;
    float ratio = 0.5f;
    double precise = 0.0;
    std::string text = "default";
    Mood mood = Mood::Calm;
    Engine::Vector2 v2;
    Engine::Vector3 v3;
    Engine::Vector4 v4;
    Engine::Quaternion rotation = Engine::Quaternion::Identity();
    Engine::Color color = Engine::Color::White();
    Engine::Rect area;
    std::vector<int32_t> list;
    std::vector<Inner> inners;
    Inner inner;
    // An absent member leaves an optional as it was, and null clears it. For a plain field such as
    // text, null is an error.
    std::optional<int32_t> maybe;
    std::optional<Inner> maybeInner;

    // The order of these calls is the order of the members in the written text. A member left out
    // here is missing from both texts of the round-trip test, so comparing the texts alone cannot
    // reveal it.
    static void DescribeFields(FieldTable<Record>& t) {
        t.Field("flag", &Record::flag);
        t.Field("tiny", &Record::tiny);
        t.Field("word", &Record::word);
        t.Field("number", &Record::number);
        t.Field("big", &Record::big);
        t.Field("huge", &Record::huge);
        t.Field("ratio", &Record::ratio);
        t.Field("precise", &Record::precise);
        t.Field("text", &Record::text);
        t.Field("mood", &Record::mood);
        t.Field("v2", &Record::v2);
        t.Field("v3", &Record::v3);
        t.Field("v4", &Record::v4);
        t.Field("rotation", &Record::rotation);
        t.Field("color", &Record::color);
        t.Field("area", &Record::area);
        t.Field("list", &Record::list);
        t.Field("inners", &Record::inners);
        t.Field("inner", &Record::inner);
        t.Field("maybe", &Record::maybe);
        t.Field("maybeInner", &Record::maybeInner);
    }
};

// 2^53 + 1 cannot be held by a double: it survives only if integers stay integers.
constexpr int64_t BeyondDouble = 9007199254740993;

struct Small {
    int64_t id = BeyondDouble;
    // Widened to double, 0.1f is about 0.10000000149. The expected text has plain 0.1, so floats
    // must be written in a short form that still reads back as the same float.
    float ratio = 0.1f;
    std::string name = "n";
    bool on = true;
    static void DescribeFields(FieldTable<Small>& t) {
        t.Field("id", &Small::id);
        t.Field("ratio", &Small::ratio);
        t.Field("name", &Small::name);
        t.Field("on", &Small::on);
    }
};

// Fills the members with values that differ from their defaults, so both a lost field and a reset
// to defaults become visible.
Record Sample() {
    Record r;
    r.flag = true;
    // The integers sit at the ends of their ranges, where a conversion through a narrower type or
    // a double would change them: -128 for int8_t, 65535 for uint16_t.
    r.tiny = -128;
    r.word = 65535;
    r.number = std::numeric_limits<int32_t>::min();
    r.big = std::numeric_limits<int64_t>::max();
    r.huge = std::numeric_limits<uint64_t>::max();
    r.ratio = 0.1f;
    // One third has no finite decimal form, so it comes back equal only if enough digits are
    // written.
    r.precise = 1.0 / 3.0;
    // Combines quotes and a line break, which JSON must escape, with a character of three UTF-8
    // bytes.
    r.text = "\"quoted\" \xE3\x81\x82 line\nbreak";
    r.mood = Mood::Angry;
    r.v2 = {1.5f, -2.0f};
    r.v3 = {0.25f, 3.0f, -7.125f};
    r.v4 = {1.0f, 2.0f, 3.0f, 4.0f};
    r.rotation = {0.0f, 0.70710677f, 0.0f, 0.70710677f};
    r.color = {0.2f, 0.4f, 0.6f, 0.8f};
    r.area = {1.0f, 2.0f, 300.0f, 400.0f};
    r.list = {3, 1, 2};
    r.inners = {{7, "a"}, {8, "b"}};
    r.inner = {42, "solo"};
    r.maybe = -9;
    r.maybeInner = Inner{5, "opt"};
    return r;
}

TEST(Json, WritesFieldsByNameInDeclarationOrderCompactly) {
    EXPECT_EQ(Engine::Json::ToJson(Small{}), R"({"id":9007199254740993,"ratio":0.1,"name":"n","on":true})");
}

TEST(Json, RecordRoundTripsExactlyIncluding64BitValues) {
    const Record original = Sample();
    const std::string text = Engine::Json::ToJson(original);
    const Record back = Engine::Json::FromJson<Record>(text);

    EXPECT_EQ(back.big, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(back.huge, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(back.number, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(back.tiny, -128);
    EXPECT_EQ(back.word, 65535);
    // Exact comparison on purpose of the round trip: a result that is off in the last bit has to
    // fail.
    EXPECT_EQ(back.ratio, 0.1f);
    EXPECT_EQ(back.precise, 1.0 / 3.0);
    EXPECT_EQ(back.text, original.text);
    EXPECT_EQ(back.mood, Mood::Angry);
    EXPECT_EQ(back.v3.z, -7.125f);
    EXPECT_EQ(back.rotation.y, 0.70710677f);
    EXPECT_EQ(back.area.height, 400.0f);
    EXPECT_EQ(back.list, (std::vector<int32_t>{3, 1, 2}));
    // ASSERT stops the test here, because inners[1] below would be out of range in a shorter list.
    ASSERT_EQ(back.inners.size(), 2u);
    EXPECT_EQ(back.inners[1].label, "b");
    EXPECT_EQ(back.inner.count, 42);
    EXPECT_EQ(back.maybe, -9);
    ASSERT_TRUE(back.maybeInner.has_value());
    EXPECT_EQ(back.maybeInner->label, "opt");
    // Nothing was lost or changed anywhere: the text of the copy is the same text.
    EXPECT_EQ(Engine::Json::ToJson(back), text);

    const Small small = Engine::Json::FromJson<Small>(Engine::Json::ToJson(Small{}));
    // Going through a double would give 9007199254740992, one less than the constant.
    EXPECT_EQ(small.id, BeyondDouble);
}

TEST(Json, MissingMembersKeepDefaultsAndUnknownMembersAreIgnored) {
    const Record r = Engine::Json::FromJson<Record>(
        R"({"number": 9, "unknown": {"deep": [1, {"x": null}]}, "inner": {"label": "changed", "extra": 1}})");
    const Record defaults;
    EXPECT_EQ(r.number, 9);
    EXPECT_EQ(r.text, defaults.text);
    EXPECT_EQ(r.ratio, defaults.ratio);
    EXPECT_EQ(r.color.r, 1.0f);
    EXPECT_FALSE(r.maybe.has_value());
    // Inside a nested record too: count keeps its default, label is read.
    EXPECT_EQ(r.inner.count, 1);
    EXPECT_EQ(r.inner.label, "changed");
}

TEST(Json, OverwriteKeepsTheTargetsValuesForMissingMembersAndNullClearsOptionals) {
    // Starting from Sample makes a reset detectable: big would drop from the int64_t maximum to
    // its default of 0.
    Record r = Sample();
    Engine::Json::FromJsonOverwrite(R"({"text": "new", "maybe": null, "v3": {"y": 10}})", r);
    EXPECT_EQ(r.text, "new");
    EXPECT_FALSE(r.maybe.has_value());
    EXPECT_EQ(r.v3.x, 0.25f);  // missing member of a vector keeps its value
    EXPECT_EQ(r.v3.y, 10.0f);
    EXPECT_EQ(r.big, std::numeric_limits<int64_t>::max());
}

TEST(Json, TextThatDoesNotParseFailsWithFormatException) {
    // Includes text that is cut off, a member without a value, words after a complete value, and
    // single quotes, which JSON does not allow.
    const char* cases[] = {"", "{", "not json", R"({"number": })", "[1, 2", R"({"number": 1} trailing)", "{'a': 1}"};
    for (const char* text : cases) {
        EXPECT_THROW(Engine::Json::FromJson<Record>(text), Engine::FormatException) << text;
    }
}

TEST(Json, ANulByteAnywhereFailsTheWholeText) {
    // Explicit lengths are needed because a string built from a bare literal stops at the first
    // NUL. The first case has 12 characters, the NUL and 12 more, 25 in all. Its first 12 form a
    // valid object, so a parser that stopped at the NUL would wrongly accept it.
    const std::string cases[] = {std::string("{\"number\":1}\0{{{ not json", 25), std::string("{\"text\":\"a\0b\"}", 15),
                                 std::string("\0", 1)};
    for (const std::string& text : cases) {
        EXPECT_THROW(Engine::Json::Parse(text), Engine::FormatException) << text.size();
    }
    // Escaped, the character is an ordinary part of a string.
    EXPECT_EQ(Engine::Json::FromJson<Record>(R"({"text": "a\u0000b"})").text, std::string("a\0b", 3));
}

TEST(Json, NestingIsLimitedAndBracketsInStringsDoNotCount) {
    // Builds balanced arrays: nested(3) gives [[[]]].
    auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(Engine::Json::Parse(nested(Engine::Json::MaxDepth)));
    // MaxDepth itself is still allowed; one level more is the first that fails.
    EXPECT_THROW(Engine::Json::Parse(nested(Engine::Json::MaxDepth + 1)), Engine::FormatException);
    // Deep enough to exhaust the stack if it were read.
    EXPECT_THROW(Engine::Json::Parse(nested(60000)), Engine::FormatException);
    // The string holds 1000 brackets, then an escaped quote and a brace. The escaped quote must
    // not end the string, and none of these brackets may count as nesting.
    const std::string brackets = "\"" + std::string(1000, '[') + "\\\"{\"";
    EXPECT_EQ(Engine::Json::Parse("[" + brackets + "]")[0].get<std::string>(), std::string(1000, '[') + "\"{");
}

TEST(Json, StrictReadingRefusesUnknownMembersAtAnyDepth) {
    Record r;
    // A misspelt name is the typical catch of strict reading; FromJson would ignore it and leave
    // no trace.
    EXPECT_THROW(Engine::Json::FromJsonStrict(R"({"number": 1, "numbr": 2})", r), Engine::FormatException);
    EXPECT_THROW(Engine::Json::FromJsonStrict(R"({"inner": {"label": "x", "extra": 1}})", r), Engine::FormatException);
    // The value 4 differs from the default 5 and from the 1 in the refused text, so the check
    // proves that this call stored it.
    Engine::Json::FromJsonStrict(R"({"number": 4})", r);
    EXPECT_EQ(r.number, 4);
}

TEST(Json, MemberOfTheWrongTypeFailsWithFormatExceptionNamingTheField) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Each text has one fault, paired with the field to be named. 2147483648 and 128 are one above
    // the maximum of int32_t and int8_t, and -1 is below the range of an unsigned field. 1.5 is
    // not rounded, and 1 does not pass for a bool.
    const Case cases[] = {
        {R"({"number": "5"})", "number"},
        {R"({"number": 1.5})", "number"},
        {R"({"number": 2147483648})", "number"},
        {R"({"tiny": 128})", "tiny"},
        {R"({"huge": -1})", "huge"},
        {R"({"flag": 1})", "flag"},
        {R"({"text": 3})", "text"},
        {R"({"text": null})", "text"},
        {R"({"ratio": "0.5"})", "ratio"},
        {R"({"mood": "Angry"})", "mood"},
        {R"({"v3": [1, 2, 3]})", "v3"},
        {R"({"v3": {"x": "a"}})", "v3"},
        {R"({"list": {}})", "list"},
        {R"({"list": [1, "2"]})", "list"},
        {R"({"inner": []})", "inner"},
        {R"({"inners": [{"count": true}]})", "inners"},
        {R"({"maybe": "x"})", "maybe"},
    };
    for (const auto& c : cases) {
        try {
            Engine::Json::FromJson<Record>(c.text);
            ADD_FAILURE() << "no failure for " << c.text;
        } catch (const Engine::FormatException& e) {
            // With position 0, rfind tries a match only at the start, so the result is 0 exactly
            // when the message begins with the field name. For a fault inside a nested value that
            // is the outer field: a bad count within inners must be reported as inners.
            EXPECT_EQ(std::string(e.what()).rfind(c.field, 0), 0u) << c.text << " -> " << e.what();
        }
    }
    // A record can only be read from an object, even if the array holds nothing.
    EXPECT_THROW(Engine::Json::FromJson<Record>("[]"), Engine::FormatException);
}

// Field tables follow the class hierarchy.
struct Base {
    int32_t a = 1;
    static void DescribeFields(FieldTable<Base>& t) { t.Field("a", &Base::a); }
};
struct Derived : Base {
    int32_t b = 2;
    static void DescribeFields(FieldTable<Derived>& t) {
        // Called first so that the base's fields come first in the text, giving {"a":1,"b":2}.
        t.Inherit<Base>();
        t.Field("b", &Derived::b);
    }
};
// Has no DescribeFields of its own, so the name resolves to the one in Base. Only a is written,
// and notSerialised never reaches the text.
struct DerivedWithoutOwnFields : Base {
    int32_t notSerialised = 3;
};
class WithPrivateFields {
public:
    // As a static member this function may name the private field, so no friend declaration or
    // setter is needed.
    static void DescribeFields(FieldTable<WithPrivateFields>& t) { t.Field("_hidden", &WithPrivateFields::_hidden); }
    int32_t Hidden() const { return _hidden; }

private:
    int32_t _hidden = 4;
};
struct Duplicate : Base {
    int32_t other = 0;
    static void DescribeFields(FieldTable<Duplicate>& t) {
        t.Inherit<Base>();
        // The name a is already in the table through Inherit. Pointing it at another member does
        // not help, since names have to be unique within a table.
        t.Field("a", &Duplicate::other);
    }
};

TEST(FieldTable, DerivedTablesStartWithTheirBasesFields) {
    EXPECT_EQ(Engine::Json::ToJson(Derived{}), R"({"a":1,"b":2})");
    EXPECT_EQ(Engine::Json::ToJson(DerivedWithoutOwnFields{}), R"({"a":1})");
    EXPECT_EQ(Engine::Json::FromJson<Derived>(R"({"a": 10, "b": 20})").a, 10);
    EXPECT_EQ(Engine::Json::FromJson<WithPrivateFields>(R"({"_hidden": 8})").Hidden(), 8);
    // The clash is reported when the table is requested, not when the type is compiled.
    EXPECT_THROW(FieldTable<Duplicate>::Instance(), Engine::InvalidOperationException);
}

}  // namespace
