#pragma once

// The style the windows were designed with, whatever the desktop's theme.

// Qt's style for this desktop, with the colours of the light desktop the windows were designed on,
// whatever palette the desktop gives, and with its standard icons made once and read only when
// drawn (a menu bar's overflow arrow, a message box's buttons). Set once for the program, before
// any window opens.
void installStyle();
