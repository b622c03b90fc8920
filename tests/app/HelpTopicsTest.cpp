// The shipped help: a topic file for every topic the program opens, and no link
// inside the help that leads nowhere.
#include "app/HelpTopics.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Help folder under the test data directory set by the build macro; the trailing slash lets
// callers append a file name directly.
QString ShippedHelp() {
  return QStringLiteral(VELTRANO_TEST_DATA_DIR) + "/Help/";
}

// Yields an empty string when the file cannot be opened, so a missing topic fails the isEmpty
// check below instead of throwing.
QString Read(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(HelpTopics, EveryTopicTheProgramOpensHasAFileWithRealText) {
  const QStringList topics = ProgramHelpTopics();
  // These names must be among the listed topics, so the file loop cannot pass on a shortened list.
  for (const char *topic : {"HDK3B9ACA1A", "HDK3B9ACA1D", "HDK3B9ACA2D", "HDKOnThisDay",
                            "HDKEventEditor", "New7", "Bugs7"})
    EXPECT_TRUE(topics.contains(topic)) << topic;
  for (const QString &topic : topics) {
    const QString text = Read(ShippedHelp() + topic + ".html");
    ASSERT_FALSE(text.isEmpty()) << topic.toStdString();
    EXPECT_TRUE(text.contains("<title>")) << topic.toStdString();
    EXPECT_TRUE(text.contains("href=\"help.css\"")) << topic.toStdString();
    // A topic says something: more than a heading and a line.
    EXPECT_GT(text.size(), 900) << topic.toStdString();
  }
  EXPECT_TRUE(QFile::exists(ShippedHelp() + "index.html"));
  EXPECT_TRUE(QFile::exists(ShippedHelp() + "help.css"));
}

TEST(HelpTopics, PagesHaveTheirTopicsAndRssHasNone) {
  EXPECT_EQ(HelpTopicOfPage(0), "HDK3B9ACA1D");
  EXPECT_EQ(HelpTopicOfPage(11), "HDK3B9ACA2B");
  // Page 13 has no topic, and pages outside 0 to 18 give an empty string too.
  EXPECT_EQ(HelpTopicOfPage(13), "");
  EXPECT_EQ(HelpTopicOfPage(14), HelpTopicOfPage(12));
  EXPECT_EQ(HelpTopicOfPage(-1), "");
  EXPECT_EQ(HelpTopicOfPage(19), "");
}

TEST(HelpTopics, EveryLinkBetweenTopicsLeadsToAFile) {
  // Captures the file part of each href up to any fragment; excluding ':' skips links with a
  // scheme such as web addresses, and a bare "#anchor" does not match because the capture needs at
  // least one character.
  const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+)(#[^\"]*)?\""));
  const QStringList files = QDir(ShippedHelp()).entryList({"*.html"}, QDir::Files);
  ASSERT_GE(files.size(), ProgramHelpTopics().size());
  int links = 0;
  for (const QString &file : files) {
    const QString text = Read(ShippedHelp() + file);
    for (auto it = link.globalMatch(text); it.hasNext();) {
      const QString target = it.next().captured(1);
      EXPECT_TRUE(QFile::exists(ShippedHelp() + target))
          << file.toStdString() << " -> " << target.toStdString();
      ++links;
    }
  }
  // More than 50 links guards against the pattern silently matching nothing.
  EXPECT_GT(links, 50);
}

} // namespace
