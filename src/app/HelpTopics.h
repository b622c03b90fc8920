#pragma once

#include <QString>
#include <QStringList>

// The help topics of the program, by their ids. Each id is a file "<id>.html" in
// the program folder's Help folder.

// The manual's contents topic, opened by "Index" and "Manual".
inline constexpr char kHelpContentsTopic[] = "HDK3B9ACA1A";

// The topic of a main-window page (0 Calendar .. 18 About), opened by F1; "" for
// the RSS page and any index outside 0..18, which have none.
QString HelpTopicOfPage(int page);

// Every topic id that the program opens, the pages' topics first.
QStringList ProgramHelpTopics();
