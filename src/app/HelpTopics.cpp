#include "app/HelpTopics.h"

#include <array>

namespace {

// By page index. The Planets page shares the Mini-View's topic; RSS has none.
constexpr std::array<const char *, 19> kPageTopics = {
    "HDK3B9ACA1D", "HDK3B9ACA1E", "HDK3B9ACA1F", "HDK3B9ACA20", "HDK3B9ACA21",
    "HDK3B9ACA22", "HDK3B9ACA23", "HDK3B9ACA24", "HDK3B9ACA25", "HDK3B9ACA26",
    "HDK3B9ACA27", "HDK3B9ACA2B", "HDK3B9ACA28", "",            "HDK3B9ACA28",
    "HDK3B9ACA29", "HDK3B9ACA2C", "HDK3B9ACA2A", "HDK3B9ACA2D"};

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
