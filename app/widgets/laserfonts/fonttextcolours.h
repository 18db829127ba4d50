#pragma once

class QTextEdit;

// A text box that previews text for a laser font shows it yellow on black, for a system font
// white on black. The characters carry the colour themselves, as the program's style sheet
// would override the palette: the text there is and the text still to be typed.
void showFontTextColours(QTextEdit* edit, bool laserFont);
