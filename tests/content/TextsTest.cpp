#include "ShippedContent.h"

#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <map>
#include <set>

namespace content {
namespace {

constexpr int kLabelsInUse[]{1,  2,  3,  4,  5,  9,  11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 27,
                             28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 47, 48, 49, 50, 51, 52,
                             53, 54, 55, 56, 58, 59, 60, 62, 63, 64, 74, 75, 78, 79, 80, 82, 83, 84, 85, 88, 89};

class Texts : public testing::TestWithParam<Language> {
protected:
    Texts() {
        for (const auto& row : database.query("SELECT id, " + GetParam().code + " FROM labels"))
            labels[std::stoi(row[0])] = row[1];
    }

    /// The different values of a column among the rows of this language.
    std::size_t countDistinct(const std::string& column, const std::string& table) {
        const std::string id = std::to_string(GetParam().id);
        return database.query("SELECT DISTINCT " + column + " FROM " + table + " WHERE locale_id = " + id).size();
    }

    Database database;
    std::map<int, std::string> labels;
};

TEST_P(Texts, AreComplete) {
    for (const int number : kLabelsInUse) {
        EXPECT_NE(labels[number], "") << "label " << number;
        const bool takesValue = number == 24 || number == 58;
        EXPECT_EQ(std::ranges::count(labels[number], '%'), takesValue ? 1 : 0) << "label " << number;
    }
    EXPECT_EQ((std::set{labels[23], labels[27], labels[78]}).size(), 3u)
        << "the pack celebration tells what its button does by these texts";

    EXPECT_GE(countDistinct("feedback", "feedback_text"), 10u);
    EXPECT_EQ(countDistinct("label", "main_category"), countDistinct("id", "main_category"));
    EXPECT_EQ(countDistinct("icon", "main_category"), countDistinct("id", "main_category"));
}

TEST_P(Texts, HoldTheHelpAsJson) {
    rapidjson::Document help;
    help.Parse<rapidjson::kParseValidateEncodingFlag>(labels[62].c_str());
    ASSERT_TRUE(!help.HasParseError() && help.IsArray());
    EXPECT_GE(help.Size(), 3u);
    for (const auto& section : help.GetArray()) {
        SCOPED_TRACE(section["T"].GetString());
        EXPECT_THAT(section["L"].Size(), testing::AnyOf(3u, 4u));
        for (const auto& entry : section["L"].GetArray()) {
            EXPECT_STRNE(entry["Q"].GetString(), "");
            EXPECT_STRNE(entry["A"].GetString(), "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Texts, testing::ValuesIn(kLanguages));

} // namespace
} // namespace content
