/*
 * Sets up a program's Qt texts and decimal separator, and ties its life to its start window.
 */
#include "plateforme/DemarrageQt.h"

#include "socle/FormatNombres.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

void InstalleTraductionsQt(QApplication& application)
{
    auto* traduction = new QTranslator(&application);
    if (traduction->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(traduction);
    } else {
        delete traduction;
    }
}

void PrépareApplication(QApplication& application)
{
    InstalleTraductionsQt(application);
    ForceSéparateurDécimal();
}

void TermineÀLaFermeture(QWidget& fenêtre)
{
    // Without this attribute a closed window is only hidden: destroyed would not be emitted on
    // closing, and quit would not follow.
    fenêtre.setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(&fenêtre, &QObject::destroyed, qApp, &QCoreApplication::quit);
}
