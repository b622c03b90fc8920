// Steps of the main timer's tick that other owners supply, in their least form:
// each owner replaces its body here (or moves it into its own folder) as its
// part comes to exist. Until then the tick runs with these doing nothing.
#include "app/PagesF.h"

// The scheduled online tasks: the news file, the euro rates, the feeds and the
// clock synchronisation on the second-45 ticks. Not yet built: nothing goes online.
void TForm1::OnlineTasksTick() {}
