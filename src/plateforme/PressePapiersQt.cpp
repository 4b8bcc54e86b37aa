/*
 * Carries text and pictures between the application's QClipboard and the suite's own types; an
 * empty optional from a read means the clipboard held nothing usable of that kind.
 */
#include "plateforme/PressePapiersQt.h"

#include "plateforme/ImagesQt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void PressePapiersQt::Efface() { QGuiApplication::clipboard()->clear(); }

std::optional<std::string> PressePapiersQt::Texte()
{
    const QMimeData* données = QGuiApplication::clipboard()->mimeData();
    // Without this test, a clipboard holding no text would read as an empty string instead of as
    // nothing.
    if (données == nullptr || !données->hasText()) {
        return std::nullopt;
    }
    return données->text().toStdString();
}

void PressePapiersQt::MetTexte(const std::string& texte)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(texte));
}

std::optional<ImagePixels> PressePapiersQt::Image()
{
    const QMimeData* données = QGuiApplication::clipboard()->mimeData();
    if (données == nullptr || !données->hasImage()) {
        return std::nullopt;
    }
    const QImage image = qvariant_cast<QImage>(données->imageData());
    // hasImage only announces a format; the picture can still come out null when it is fetched.
    if (image.isNull()) {
        return std::nullopt;
    }
    return ImagePixelsDepuis(image);
}

void PressePapiersQt::MetImage(const ImagePixels& image)
{
    QGuiApplication::clipboard()->setImage(QImageDepuis(image));
}
