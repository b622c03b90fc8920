#pragma once

class TForm1;

// Starts the desktop's date and time settings; false when this desktop has none.
bool StartDateTimeSettings();

// The answer Yes to the zone question: the system zone becomes the home's through
// the desktop's time service, else the user is sent to the date and time
// settings, else told why nothing changed.
void ChangeSystemZoneToHome(TForm1 &form);
