// The remote configuration document: what it turns into values, and documents it refuses before
// any recursive step can run out of stack.

#include "backends/http/remote_config_document.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

std::string Nested(int depth) { return "{\"X\":" + std::string(depth, '[') + std::string(depth, ']') + "}"; }

TEST(RemoteConfigDocumentTest, RefusesDeepNestingWithoutRecursingIntoIt) {
    struct Case {
        std::string text;
        bool accepted;
    };
    const Case cases[] = {
        {R"({"A":1,"B":[{"c":2}]})", true},
        {Nested(31), true},  // 31 arrays inside the document's own object: 32 deep
        {Nested(32), false},
        {Nested(58273), false},  // 117 KB: once a stack overflow in the serialiser
        {R"({"A":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})", true},  // brackets in a string are text
        {R"({"A":"\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})", true},  // also after an escaped quote
    };
    for (const Case& c : cases) {
        std::string error;
        const auto values = ParseRemoteConfigDocument(c.text, &error);
        EXPECT_EQ(values.has_value(), c.accepted) << c.text.substr(0, 60);
        if (!c.accepted) {
            EXPECT_EQ(error, "nested deeper than 32 levels");
        }
    }
}

TEST(RemoteConfigDocumentTest, ArraysAndObjectsBecomeTheirJsonText) {
    const auto values = ParseRemoteConfigDocument(R"({"T":[{"level":1,"time":30}],"N":5,"S":"x","F":1.5})");
    ASSERT_TRUE(values);
    EXPECT_EQ(std::get<std::string>(values->at("T")), R"([{"level":1,"time":30}])");
    EXPECT_EQ(std::get<std::int64_t>(values->at("N")), 5);
    EXPECT_EQ(std::get<std::string>(values->at("S")), "x");
    EXPECT_EQ(std::get<double>(values->at("F")), 1.5);
}

}  // namespace
