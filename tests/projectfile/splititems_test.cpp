// Cutting bytes into items, against the byte-by-byte rule of the format, and
// reading files that are nothing but brackets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "projectfile/projectfile.h"
#include "support/paramname.h"

namespace tavrune {
namespace {

// The rule as the format states it: one byte at a time, with an in-tag flag.
std::vector<std::string> splitByteByByte(std::string_view bytes) {
  // The reference that splitItems is compared with below. Each ] starts an item, whether or not a
  // tag was open, and a second [ inside a tag changes nothing, as the flag holds no depth. So
  // ]a[b[c]d gives a, skips everything up to the next ], then gives d.
  std::vector<std::string> items;
  bool inTag = false;
  for (char c : bytes) {
    if (c == '[') {
      inTag = true;
    } else if (c == ']') {
      inTag = false;
      items.emplace_back();
    } else if (!inTag && !items.empty()) {
      // Bytes before the first ] have no item to go to and are dropped. The check for an empty
      // vector also matters because back() on one is undefined behaviour.
      items.back() += c;
    }
  }
  return items;
}

// Copies the views into strings to compare them with the expected lists. A view owns nothing, so
// the bytes behind it must still exist at this call.
std::vector<std::string> owned(const std::vector<std::string_view>& views) {
  return {views.begin(), views.end()};
}

struct SplitCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> items;
};

class SplitItemsTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitItemsTest, GivesTheItems) { EXPECT_EQ(owned(splitItems(GetParam().bytes)), GetParam().items); }

INSTANTIATE_TEST_SUITE_P(
    Shapes, SplitItemsTest,
    testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"NoClosingBracket", "[0.1Tavrune", {}},
                    SplitCase{"BytesBeforeTheFirstCloseBelongToNoItem", "ab]c", {"c"}},
                    SplitCase{"Records", "[0.1]Tavrune[0.2]1", {"Tavrune", "1"}},
                    SplitCase{"EmptyTags", "[]a[]", {"a", ""}},
                    SplitCase{"CloseAfterCloseStartsAnEmptyItem", "]]x]", {"", "x", ""}},
                    SplitCase{"OpenInsideATagIsPartOfTheTag", "]a[b[c]d", {"a", "d"}},
                    SplitCase{"TagNeverClosedDropsTheRest", "]a[bc", {"a"}},
                    SplitCase{"OpenOutsideATagEndsTheItem", "]ab[", {"ab"}},
                    SplitCase{"LineEndsStayInTheValue", "]a\r\n]b", {"a\r\n", "b"}},
                    SplitCase{"NulBytesAreBytes", std::string("]a\0b", 4), {std::string("a\0b", 3)}}),
    testing_support::RowName{});

// Every text of up to eight bytes over "[", "]" and one other byte.
TEST(SplitItemsTest, AgreesWithTheByteRuleOnEveryShortText) {
  constexpr char kAlphabet[] = {'[', ']', 'a'};
  std::string text;
  for (int length = 0; length <= 8; ++length) {
    // 3 to the power of length: 1 for the empty text, 6561 for eight bytes, 9841 texts over all
    // lengths.
    int combinations = 1;
    for (int i = 0; i < length; ++i) combinations *= 3;
    for (int code = 0; code < combinations; ++code) {
      text.clear();
      // Reads code as a base-three number, lowest digit first, one digit for each byte. Length 3
      // and code 5 give the digits 2, 1, 0 and so the text a][. Each code below combinations gives
      // a different text.
      for (int i = 0, c = code; i < length; ++i, c /= 3) text += kAlphabet[c % 3];
      ASSERT_EQ(owned(splitItems(text)), splitByteByByte(text)) << text;
    }
  }
}

struct LimitCase {
  const char* name;
  std::string bytes;
  std::size_t maxItems;
  std::vector<std::string> items;
};

class SplitLimitTest : public testing::TestWithParam<LimitCase> {};

// The limit counts items, not bytes, and the last item taken must still run to its end: ]abc]d]e
// with a limit of 1 gives abc, not an empty or shortened item.
TEST_P(SplitLimitTest, StopsWithTheLastItemWhole) {
  EXPECT_EQ(owned(splitItems(GetParam().bytes, GetParam().maxItems)), GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(Limits, SplitLimitTest,
                         testing::Values(LimitCase{"None", "]a]b", 0, {}},
                                         LimitCase{"One", "]abc]d]e", 1, {"abc"}},
                                         LimitCase{"AfterATag", "]a[tag]bc[x]d", 2, {"a", "bc"}},
                                         LimitCase{"MoreThanThereAre", "]a]b", 5, {"a", "b"}}),
                         testing_support::RowName{});

// A valid head followed by many brackets: the result only depends on the
// items the reader reads, and every later one is left alone.
struct FloodCase {
  const char* name;
  std::string tail;
  OpenError error;
};

class BracketFloodTest : public testing::TestWithParam<FloodCase> {};

TEST_P(BracketFloodTest, ReadsLikeTheShortFile) {
  // Eight items: Tavrune, four empty ones, a, b and c. As c comes last, the first bracket of the
  // tail, of either kind, ends it without adding to it.
  const std::string head = "[0.1]Tavrune[][][][][]a[]b[]c";
  ProjectConfig flooded;
  // The error does not undo what was read before it: the project still has c as its date after
  // BadEnd.
  EXPECT_EQ(applyProjectFile(flooded, head + GetParam().tail), GetParam().error);
  EXPECT_EQ(flooded.text(TextField::Date), "c");
  EXPECT_EQ(flooded.nbVariables(), 2);
  EXPECT_EQ(flooded.gpr()[0].name, "");
  EXPECT_EQ(flooded.eeprom()[63].value, "");
}

INSTANTIATE_TEST_SUITE_P(Floods, BracketFloodTest,
                         testing::Values(FloodCase{"Closing", std::string(1000000, ']'), OpenError::BadEnd},
                                         FloodCase{"Pairs",
                                                   [] {
                                                     std::string s;
                                                     for (int i = 0; i < 500000; ++i) s += "[]";
                                                     return s;
                                                   }(),
                                                   OpenError::BadEnd},
                                         FloodCase{"Opening", std::string(1000000, '['), OpenError::BadEnd}),
                         testing_support::RowName{});

}  // namespace
}  // namespace tavrune
