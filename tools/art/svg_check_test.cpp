/*
 * Checks the header reader on a few root elements, and the problem finder on a table of small
 * sprites that each hold one fault or none. Every table row runs as a test of its own, named after
 * its description, so a new rule is covered by adding a row.
 */
#include "svg_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Sprite(const std::string& root, const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + root + ">" + body + "</svg>";
}

TEST(SvgHeader, ReadsViewBoxAndSlice) {
  // Top and bottom differ, and the first and last insets are compared, so a mix-up in their order
  // shows.
  const auto header = art::ReadHeader(Sprite(R"(viewBox="0 0 200 120" data-slice="28 24 28 36")", ""));
  // FAIL returns from the test, so the header is not dereferenced when empty.
  if (!header) FAIL() << "no header read";
  EXPECT_FLOAT_EQ(header->viewBox.width, 200);
  EXPECT_FLOAT_EQ(header->viewBox.height, 120);
  const auto& slice = header->slice;
  if (!slice) FAIL() << "no slice read";
  EXPECT_FLOAT_EQ(slice->left, 28);
  EXPECT_FLOAT_EQ(slice->bottom, 36);
  const auto tinted = art::ReadHeader(Sprite(R"(viewBox="0 0 9 9" data-tint="#9478FF")", ""));
  if (!tinted) FAIL() << "no tinted header read";
  EXPECT_EQ(tinted->tint, "#9478FF");
  // A width and height do not stand in for a viewBox, and a box of zero width is refused.
  EXPECT_FALSE(art::ReadHeader(Sprite(R"(width="96" height="96")", "")));
  EXPECT_FALSE(art::ReadHeader(Sprite(R"(viewBox="0 0 0 96")", "")));
}

struct Case {
  const char* what;
  std::string svg;
  const char* expected;  // part of the one message expected; empty for a clean sprite
};

class SvgProblems : public testing::TestWithParam<Case> {};

TEST_P(SvgProblems, ReportsWhatTheRasteriserWouldMiss) {
  const auto problems = art::FindProblems(GetParam().svg);
  if (std::string(GetParam().expected).empty()) {
    EXPECT_TRUE(problems.empty()) << problems.front();
    return;
  }
  // Exactly one message is wanted, so a fault reported twice fails as well; the assertion also
  // stops the test before front() could meet an empty list.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems.front().find(GetParam().expected), std::string::npos) << problems.front();
}

// Must stay above the table, which copies it while being initialised; within one source file such
// objects are built in order.
const std::string kBox = R"(viewBox="0 0 96 96")";

// Each faulty row breaks a single rule: in the fraction gradient only x1 lacks its percent sign,
// and the slice with no middle has 50 + 50 across a width of 100.
const Case kCases[] = {
    {"clean",
     Sprite(kBox, R"x(<defs><radialGradient id="g" cx="50%" cy="50%" r="50%"/></defs>)x"
                  R"x(<!-- <text> in a comment is fine --><circle cx="48" cy="48" r="40" fill="url(#g)"/>)x"),
     ""},
    {"user-space gradient",
     Sprite(kBox, R"(<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="96"/>)"), ""},
    {"fraction gradient", Sprite(kBox, R"(<linearGradient id="g" x1="0" y1="0%" x2="0%" y2="100%"/>)"), "x1=\"0\""},
    {"linked gradient", Sprite(kBox, R"(<radialGradient id="h" href="#g" cx="50%"/>)"), "links"},
    {"text", Sprite(kBox, R"(<text x="4">7</text>)"), "<text>"},
    {"use", Sprite(kBox, R"(<use href="#a"/>)"), "<use>"},
    {"filter attribute", Sprite(kBox, R"x(<g filter="url(#f)"></g>)x"), "filter="},
    {"clip attribute", Sprite(kBox, R"x(<rect clip-path="url(#c)"/>)x"), "clip-path="},
    {"no view box", Sprite(R"(width="96")", ""), "viewBox"},
    {"slice with no middle", Sprite(R"(viewBox="0 0 100 60" data-slice="50 10 50 10")", ""), "data-slice"},
    {"bad tint", Sprite(R"(viewBox="0 0 96 96" data-tint="purple")", ""), "data-tint"},
    {"unreadable slice", Sprite(R"(viewBox="0 0 100 60" data-slice="10 10 10")", ""), "data-slice"},
};

INSTANTIATE_TEST_SUITE_P(Sprites, SvgProblems, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) {
                           // Test names may not hold blanks or hyphens, so "user-space gradient"
                           // becomes user_space_gradient; descriptions must still differ after
                           // this change.
                           std::string name = param.param.what;
                           for (char& c : name) {
                             if (c == ' ' || c == '-') c = '_';
                           }
                           return name;
                         });

}  // namespace
