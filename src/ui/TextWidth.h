#pragma once

#include <QString>

// A quick estimate of the pixels a text needs in the program's label font, used
// to size and right-align labels without measuring: 1 + the width class of each
// character (3: ' : I i l; 5: ( ) * f j t; 6: J k q r; 7: + digits E F H K L P T X
// Y Z and most small letters; 8: A B C D G N R S U V; 9: O Q m w; 10: M; 14: W;
// 4: any other character). An empty text gives 1.
int EstimateTextWidth(const QString &Text);
