#pragma once
// The pictures of the catalogue's buttons, drawn in code so that they need no image files.
#include <QIcon>

QIcon SaveDescriptionsPicture(); // a diskette
QIcon AddActivityPicture();      // a green plus
QIcon DeleteActivityPicture();   // a red cross
