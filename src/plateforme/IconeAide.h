#pragma once
// The icon the help windows share (the PDF viewer, the video help and the page-numbering dialog):
// a page with a question mark, painted here so that it needs no picture file.
#include <QIcon>

QIcon IcôneAide();
