/*
 * Builds a table of help topic ids indexed by main-window page, one entry per page taken from the
 * VELTRANO_PAGES list in order. HelpTopicOfPage reads one entry after a range check.
 * ProgramHelpTopics gathers the distinct non-empty page topics and then adds the fixed topics that
 * buttons and editors open.
 */
#include "app/HelpTopics.h"
#include "app/PageList.h"

#include <array>

namespace {

// By page index. The Planets page shares the Mini-View's topic; RSS has none.
#define VELTRANO_PAGE_TOPIC(index, caption, sheet, show, topic) topic,
constexpr std::array kPageTopics = {VELTRANO_PAGES(VELTRANO_PAGE_TOPIC)};
#undef VELTRANO_PAGE_TOPIC

} // namespace

QString HelpTopicOfPage(int page) {
  if (page < 0 || page >= static_cast<int>(kPageTopics.size()))
    return {};
  return QString::fromLatin1(kPageTopics[static_cast<size_t>(page)]);
}

QStringList ProgramHelpTopics() {
  QStringList topics;
  for (const char *topic : kPageTopics)
    if (*topic && !topics.contains(QLatin1String(topic)))
      topics << QString::fromLatin1(topic);
  topics << QString::fromLatin1(kHelpContentsTopic) << QStringLiteral("HDKOnThisDay")
         << QStringLiteral("HDKEventEditor") << QStringLiteral("New7") << QStringLiteral("Bugs7")
         << QStringLiteral("HDKConversions") << QStringLiteral("FIN_CALC");
  return topics;
}
