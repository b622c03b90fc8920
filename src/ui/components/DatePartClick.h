#pragma once

class QDateTimeEdit;

// After a click, a date or time box selects the part under the pointer (day,
// month, hour, ...), so the digits typed next replace that part, as in the
// desktop's date pickers. Without it the caret lands inside the part and the
// box refuses the typed digits as an invalid number.
void SelectPartOnClick(QDateTimeEdit *box);
