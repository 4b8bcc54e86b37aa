#pragma once
// The file list of the suite's Open and Save dialogs (Qt's own, not the desktop's) shown the way a
// French desktop shows it. Qt's translations give the headers and buttons; the sizes, dates and
// types that the list formats itself follow the desktop's locale, which may be English, so they
// are written here: "2,4 Ko", "17/12/2025 05:45", "Dossier de fichiers", "Fichier HVX". The
// columns and the side bar are wide enough for these texts.
class QFileDialog;

// To be called once the dialog's options are set and before it is shown.
void ListeFichiersEnFrançais(QFileDialog& dialogue);
