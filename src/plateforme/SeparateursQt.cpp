/*
 * Reads the system locale's separators; an empty decimal point leaves the one SéparateursNombres
 * starts with, while an empty group separator is passed on.
 */
#include "plateforme/SeparateursQt.h"

#include <QLocale>

SéparateursNombres SéparateursDuBureau()
{
    const QLocale bureau = QLocale::system();
    const QString décimal = bureau.decimalPoint();
    SéparateursNombres s;
    if (!décimal.isEmpty()) s.décimal = décimal.toStdString();
    s.milliers = bureau.groupSeparator().toStdString();
    return s;
}
