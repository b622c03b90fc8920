#pragma once

// The value types that the organiser's members of TForm1 hold
// (Form1Organiser.inc).
#include "organiser/ActiveEvents.h"
#include "organiser/Contacts.h"
#include "organiser/EventScheme.h"
#include "organiser/OutLookTools.h"

#include <array>
