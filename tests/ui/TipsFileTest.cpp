#include "ui/TipsFile.h"
#include "support/FuzzCorpus.h"
#include "ui/ZoomStep.h"

#include <gtest/gtest.h>

#include "TipDraws.h"

TEST(TipsFile, LinesAsALineByLineReadSeesThem) {
  struct Case {
    const char *what;
    QByteArray bytes;
    QStringList lines;
  };
  const Case cases[] = {
      {"empty file reads one empty line", "", {""}},
      {"no line end", "one", {"one"}},
      {"a final break adds no line", "one\r\ntwo\r\n", {"one", "two"}},
      {"lone CR and lone LF", "a\rb\nc", {"a", "b", "c"}},
      {"Ctrl-Z ends the file",
       "a\nb\x1a"
       "c\nd",
       {"a", "b"}},
      {"Ctrl-Z first",
       "\x1a"
       "a\nb",
       {""}},
      {"a lone CR", "\r", {""}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(TipLines(c.bytes), c.lines) << c.what;
}

TEST(TipsFile, ChoicesCountAndPickAsTheWindowDoes) {
  // One line: always that line.
  Draws one{{0, 0}};
  EXPECT_EQ(FirstTip("only\r\n", one.Random()), "only");
  EXPECT_EQ(NextTip("only\r\n", one.Random()), "only");
  EXPECT_EQ(one.counts, std::vector<int>({1, 1}));
  // Two lines: the first tip is always the second line; Next Tip either.
  for (int r : {0, 1}) {
    Draws two{{r}};
    EXPECT_EQ(FirstTip("first\r\nsecond\r\n", two.Random()), "second");
  }
  Draws next{{0, 1}};
  EXPECT_EQ(NextTip("first\r\nsecond", next.Random()), "first");
  EXPECT_EQ(NextTip("first\r\nsecond", next.Random()), "second");
  // Five lines: r = 4 gives line 3; line 4 never comes first.
  EXPECT_EQ(FirstTipLine(5, 4), 3);
  EXPECT_EQ(FirstTipLine(5, 2), 1);
  EXPECT_EQ(FirstTipLine(5, 1), 5);
  // A tip longer than a short text field is shown whole.
  const QByteArray longTip(300, 'x');
  Draws any{{0}};
  EXPECT_EQ(FirstTip(longTip, any.Random()).size(), 300);
}

TEST(TipsFile, HostileInputGivesATipAndNoCrash) {
  Draws draws{{0, 0, 0, 0}};
  const QByteArray hostile[] = {QByteArray("\x00\xff\xfe\r\r\n\n", 7),
                                QByteArray(10 * 1024 * 1024, 'a'), QByteArray("\x1a", 1)};
  for (const QByteArray &bytes : hostile) {
    EXPECT_NO_THROW(FirstTip(bytes, draws.Random()));
  }
}

TEST(ZoomStep, SourceRectAndCrosshair) {
  const QSize screen(1024, 768);
  EXPECT_EQ(ZoomSourceRect({500, 400}, {150, 150}, 1, screen), QRect(462, 362, 76, 76));
  EXPECT_EQ(ZoomSourceRect({500, 400}, {150, 150}, 2, screen), QRect(481, 381, 38, 38));
  // Pushed onto the screen at its corners.
  EXPECT_EQ(ZoomSourceRect({0, 0}, {150, 150}, 1, screen), QRect(0, 0, 76, 76));
  EXPECT_EQ(ZoomSourceRect({1023, 767}, {150, 150}, 1, screen), QRect(948, 692, 76, 76));
  // At the top-left corner the crosshair sits at the picture's corner.
  const TCrosshair corner = ZoomCrosshair({0, 0}, QRect(0, 0, 76, 76), {150, 150}, 1);
  EXPECT_EQ(corner.Horizontal, QLine(-37, 0, 37, 0));
  EXPECT_EQ(corner.Vertical, QLine(0, -37, 0, 37));
  const TCrosshair middle = ZoomCrosshair({500, 400}, QRect(462, 362, 76, 76), {152, 152}, 1);
  EXPECT_EQ(middle.Horizontal.p1(), QPoint(76 - 38, 76));
}

// Every tips file the fuzzer kept, replayed on each build.
TEST(TipsFile, FuzzCorpusRunsClean) {
  ReplayFuzzCorpus(QStringLiteral(VELTRANO_FUZZ_CORPUS "/tips_file"));
}
