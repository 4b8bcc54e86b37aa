#pragma once
// Scaldorn's window icons, drawn rather than shipped: a printer under a dashed selection for the
// capture window, the same printer with a check box for the options window.
#include <QIcon>

QIcon IcôneCapture();
QIcon IcôneOptions();
