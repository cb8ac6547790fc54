#include "model/completeness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tavrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Every field chosen, all pins inputs: a complete project.
ProjectConfig completeProject() {
  ProjectConfig p;
  p.setText(TextField::ProjectName, "blink");
  p.setText(TextField::Author, "student");
  p.setText(TextField::Date, "03/12/2007");
  for (Field f : allFields()) {
    if (!isLevel(f)) p.assign(f, isDirection(f) ? 1 : 0);
  }
  p.assign(Field::prescalerTmr0, 8);
  return p;
}

TEST(CompletenessTest, CompleteProjectHasNothingMissing) {
  EXPECT_THAT(missingFields(completeProject()), IsEmpty());
  EXPECT_TRUE(isComplete(completeProject()));
}

TEST(CompletenessTest, FreshProjectMissesTextsAndEveryChoiceButLevels) {
  const auto missing = missingFields(ProjectConfig{});
  EXPECT_EQ(missing.size(), 3u + 43u - 13u);
  EXPECT_EQ(missing.front(), "ProjectName");
}

TEST(CompletenessTest, BlankTextCountsAsFilledEmptyDoesNot) {
  ProjectConfig p = completeProject();
  p.setText(TextField::Author, "  ");
  EXPECT_TRUE(isComplete(p));
  p.setText(TextField::Date, "");
  EXPECT_THAT(missingFields(p), ElementsAre("Date"));
}

TEST(CompletenessTest, LevelCountsOnlyWhileItsPinIsAnOutput) {
  ProjectConfig p = completeProject();
  p.assign(Field::PORTA_RA3, -1);
  EXPECT_TRUE(isComplete(p));
  p.assign(Field::TRISA_RA2, 0);
  EXPECT_THAT(missingFields(p), ElementsAre("PORTA RA2 level"));
  p.assign(Field::PORTA_RA2, 0);
  EXPECT_TRUE(isComplete(p));
}

TEST(CompletenessTest, TablesAreNotChecked) {
  ProjectConfig p = completeProject();
  p.setNbVariables(0);
  p.setEepromValue(0, "");
  EXPECT_TRUE(isComplete(p));
}

}  // namespace
}  // namespace tavrune
