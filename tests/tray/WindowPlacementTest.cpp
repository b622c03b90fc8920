// Where the main window goes: the centring rules, the task bar's edge and the
// panel strip found from the screen's free area, and the tray's click sequences.
#include "app/WindowPlacement.h"
#include "platform/Tray.h"

#include <gtest/gtest.h>

namespace {

struct EdgeCase {
  const char *Name;
  TRect Taskbar;
  QSize Screen;
  int Edge;
};

const EdgeCase kEdges[] = {
    {"Bottom", {0, 738, 1024, 768}, {1024, 768}, 0},
    {"Top", {0, 0, 1024, 30}, {1024, 768}, 1},
    {"Left", {0, 0, 60, 768}, {1024, 768}, 2},
    {"Right", {964, 0, 1024, 768}, {1024, 768}, 3},
    // A bottom bar that stops short of the right edge is no bottom bar: nothing holds.
    {"ShortBottom", {0, 738, 900, 768}, {1024, 768}, -1},
    // The top rule compares the bar's bottom with half the width: on a tall narrow
    // screen a deep top bar counts as a left one.
    {"DeepTopOnPortrait", {0, 0, 400, 250}, {400, 1000}, 2},
};

class TaskbarEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(TaskbarEdge, FollowsTheRulesInTheirOrder) {
  const EdgeCase c = GetParam();
  EXPECT_EQ(TaskbarEdgeOf(c.Taskbar, c.Screen), c.Edge);
}

INSTANTIATE_TEST_SUITE_P(Rules, TaskbarEdge, ::testing::ValuesIn(kEdges),
                         [](const auto &info) { return std::string(info.param.Name); });

struct StripCase {
  const char *Name;
  QRect Geometry, Available;
  bool Found;
  TRect Strip;
};

const StripCase kStrips[] = {
    {"Bottom", {0, 0, 1024, 768}, {0, 0, 1024, 738}, true, {0, 738, 1024, 768}},
    {"Top", {0, 0, 1024, 768}, {0, 30, 1024, 738}, true, {0, 0, 1024, 30}},
    {"Left", {0, 0, 1024, 768}, {60, 0, 964, 768}, true, {0, 0, 60, 768}},
    {"Right", {0, 0, 1280, 1024}, {0, 0, 1216, 1024}, true, {1216, 0, 1280, 1024}},
    {"None", {0, 0, 800, 600}, {0, 0, 800, 600}, false, {}},
    // A top bar and a wider dock on the left: the widest strip is the task bar.
    {"TopAndDock", {0, 0, 1920, 1080}, {70, 28, 1850, 1052}, true, {0, 0, 70, 1080}},
    // A second screen to the right of the first: coordinates start at its corner.
    {"SecondScreen", {1920, 0, 1280, 1024}, {1920, 0, 1280, 990}, true, {0, 990, 1280, 1024}},
};

class PanelStrip : public ::testing::TestWithParam<StripCase> {};

TEST_P(PanelStrip, IsTheWidestBandOutsideTheFreeArea) {
  const StripCase c = GetParam();
  TRect strip{-1, -1, -1, -1};
  EXPECT_EQ(TaskbarRect({c.Geometry, c.Available}, strip), c.Found);
  if (c.Found)
    EXPECT_EQ(strip, c.Strip);
  else
    EXPECT_EQ(strip, (TRect{-1, -1, -1, -1}));
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelStrip, ::testing::ValuesIn(kStrips),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST(GetTaskbarEdge, LeavesBothOutputsAloneWithoutATaskbar) {
  const TScreenMetrics bare{{0, 0, 800, 600}, {0, 0, 800, 600}};
  SetScreenMetrics(&bare);
  int edge = 7;
  TRect rect{1, 2, 3, 4};
  EXPECT_FALSE(GetTaskbarEdge(edge, rect));
  EXPECT_EQ(edge, 7);
  EXPECT_EQ(rect, (TRect{1, 2, 3, 4}));

  const TScreenMetrics top{{0, 0, 1024, 768}, {0, 30, 1024, 738}};
  SetScreenMetrics(&top);
  EXPECT_TRUE(GetTaskbarEdge(edge, rect));
  EXPECT_EQ(edge, 1);
  EXPECT_EQ(rect, (TRect{0, 0, 1024, 30}));
  SetScreenMetrics(nullptr);
}

TEST(TaskbarOffset, OnlyATopBarOnASmallScreenLowersTheWindow) {
  EXPECT_EQ(TaskbarOffsetFor(true, 1, 480), 56);
  EXPECT_EQ(TaskbarOffsetFor(true, 1, 481), 0);
  EXPECT_EQ(TaskbarOffsetFor(true, 0, 480), 0);
  EXPECT_EQ(TaskbarOffsetFor(false, 1, 480), 0);
}

TEST(Centring, HalvesTruncateTowardZero) {
  EXPECT_EQ(MainPagePosition({1024, 768}, 0), QPoint(224, 144));
  EXPECT_EQ(MainPagePosition({640, 480}, 56), QPoint(32, 28));
  EXPECT_EQ(MainPagePosition({801, 601}, 0), QPoint(112, 60));
  // A screen smaller than the window: negative halves round toward zero.
  EXPECT_EQ(MainPagePosition({500, 400}, 0), QPoint(-38, -40));
  EXPECT_EQ(MiniViewPosition({1024, 768}, 288), QPoint(394, 240));
  EXPECT_EQ(MiniViewClientHeight(true), 288);
  EXPECT_EQ(MiniViewClientHeight(false), 258);
}

// --- Tray activations to mouse messages ---

using M = TTrayMouse;
using A = TTrayActivation;

struct ClickStep {
  A Activation;
  qint64 Ms;
  std::vector<M> Messages;
};

struct ClickSequence {
  const char *Name;
  std::vector<ClickStep> Steps;
};

class TrayClickSequence : public ::testing::TestWithParam<ClickSequence> {};

TEST_P(TrayClickSequence, GivesTheMessagesOfPressesAndDoubleClicks) {
  TTrayClicks clicks(400);
  for (const ClickStep &step : GetParam().Steps)
    EXPECT_EQ(clicks.Messages(step.Activation, step.Ms), step.Messages) << "at " << step.Ms;
}

INSTANTIATE_TEST_SUITE_P(Sequences, TrayClickSequence,
                         ::testing::Values(
                             // A tray that reports the double click itself.
                             ClickSequence{"ReportedDouble",
                                           {{A::Trigger, 0, {M::LeftButtonDown}},
                                            {A::DoubleClick, 150, {M::LeftDoubleClick}},
                                            {A::Trigger, 300, {M::LeftButtonDown}}}},
                             // A tray that reports only single activations.
                             ClickSequence{"TwoQuickTriggers",
                                           {{A::Trigger, 0, {M::LeftButtonDown}},
                                            {A::Trigger, 250, {M::LeftDoubleClick}},
                                            {A::Trigger, 500, {M::LeftButtonDown}}}},
                             ClickSequence{"SlowTriggers",
                                           {{A::Trigger, 0, {M::LeftButtonDown}},
                                            {A::Trigger, 401, {M::LeftButtonDown}},
                                            {A::Trigger, 1000, {M::LeftButtonDown}}}},
                             ClickSequence{"OtherButtons",
                                           {{A::Context, 0, {M::RightButtonDown}},
                                            {A::MiddleClick, 10, {M::MiddleButtonDown}},
                                            {A::Trigger, 20, {M::LeftButtonDown}},
                                            {A::Context, 30, {M::RightButtonDown}},
                                            {A::Trigger, 40, {M::LeftButtonDown}}}}),
                         [](const auto &info) { return std::string(info.param.Name); });

} // namespace
