#pragma once
// Scaldorn grabs the screen and moves the pointer, which a Wayland session refuses to its
// programs. Under Wayland with XWayland at hand, it runs as an X11 program: its captures then show
// the X11 programs only, and the pointer cannot be moved. Without X11, the grab fails and says so.

// Before the QApplication exists: asks Qt for its X11 platform ("xcb") when the session is
// Wayland, an X11 display is there too, and no platform was asked for.
void DemandeX11SousWayland();
