// The help video of the radiator sheet: a short annotated tour of the sheet, painted frame by
// frame and encoded by GStreamer's command line (VP8 in WebM, which Qt's player plays).
#include "MediasSuite.h"

#include "socle/EnregistrementAtomique.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

// VidéoAide drives the work: it starts gst-launch-1.0, has Image paint frames 0 to 149 into one
// reused QImage, and pipes the raw pixels to the encoder's standard input. Image keeps nothing
// between calls; the frame number alone decides the step, the rows lit, the pointer's position and
// the progress bar. The encoder's output goes to a provisional file, is read back, passed through
// WebmSansHasard and only then stored at the target. Size and rate serve both the drawing and the
// format announced to the encoder, so the two must keep using these constants.
constexpr int Largeur = 360;
constexpr int Hauteur = 480;
constexpr int ImagesParSeconde = 10;
// Has to equal three times the number of steps: 5 steps give 15 s. With a larger value the last
// step simply lasts longer; with a smaller one the last steps are cut off.
constexpr int Secondes = 15;

// Both row bounds are inclusive and index the tables below, so inserting a row there means
// renumbering the steps.
struct Étape {
    int premièreLigne;  // the rows of the sheet pointed at, or -1 for none
    int dernièreLigne;
    const char* légende;
};

// Three seconds a step.
const Étape Étapes[] = {
    {-1, -1, "La feuille des radiateurs : un tableau de cinq radiateurs, une colonne par radiateur."},
    {0, 4, "Local, repère de la cellule, apports, pertes et température ambiante viennent du dessin."},
    {5, 7, "Clic droit sur « Radiateur » : les catalogues s'ouvrent pour choisir marque, type et modèle."},
    {8, 10, "Le calcul donne le nombre d'éléments, les températures d'entrée et de sortie et le débit."},
    {11, 18, "Robinet et réglage se choisissent dans leur liste ; l'équilibrage se calcule."},
};

// Titres, Unités, Colonne1 and Colonne2 are parallel: entry r of each belongs to row r, and each
// holds 19 entries, the count the drawing loop uses. An empty string keeps the place of a row
// without a unit.
const char* const Titres[] = {"Local",   "Repère",   "Apports", "Pertes",   "Ta",      "Radiateur", "Type",
                              "Modèle",  "To",       "T",       "Débit",    "Robinet", "Type",      "Diamètre",
                              "Réglage", "Type",     "Diamètre", "Equilibrage", "KV"};
const char* const Unités[] = {"", "", "W", "W", "°C", "", "", "", "°C", "°C", "kg/h", "", "", "", "", "", "", "daPa", ""};
const char* const Colonne1[] = {"Séjour", "C12/L8", "0", "1 450", "20", "Ardental", "Panneau Horizon", "10 - T22 H600",
                                "70", "55.4", "85.3", "Orvanne", "Thermostatique RT", "15x21", "Orvanne",
                                "Té de Réglage", "15x21", "412", "0.21"};
const char* const Colonne2[] = {"Chambre 1", "C18/L8", "0", "820", "18", "Mirevaux", "Fonte Classique", "8 - C4 H600",
                                "69.6", "54.9", "48.2", "Orvanne", "Thermostatique RT", "15x21", "Orvanne",
                                "Té de Réglage", "15x21", "655", "0.14"};

QFont Police(int pixels, bool gras = false)
{
    // The size is set in pixels, not points, so the text fits the fixed 16-pixel rows whatever the
    // screen resolution.
    QFont f(PoliceMédias());
    f.setPixelSize(pixels);
    f.setBold(gras);
    return f;
}

// Paints one whole frame; later shapes cover earlier ones, so the order of the blocks matters.
void Image(QPainter& p, int numéro)
{
    const double t = double(numéro) / ImagesParSeconde;
    // Frame 36 gives t = 3.6, hence step 1 with 0.6 s elapsed in it. The min keeps the index
    // inside Étapes if the video outlasts the steps.
    const int étape = std::min(static_cast<int>(t / 3), static_cast<int>(std::size(Étapes)) - 1);
    const double dansÉtape = t - 3 * étape;
    // Covers the full image, which starts uninitialised and afterwards still holds the previous
    // frame.
    p.fillRect(0, 0, Largeur, Hauteur, QColor(236, 240, 246));

    // The title bar of the sheet's window.
    p.fillRect(0, 0, Largeur, 26, QColor(22, 66, 120));
    p.setPen(Qt::white);
    p.setFont(Police(13, true));
    p.drawText(QRect(8, 0, Largeur - 16, 26), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Calcul des radiateurs"));

    // The sheet: titles, units and two radiators.
    const int haut = 34, hauteurLigne = 16;
    // The left margin and the columns add up to 6 + 74 + 34 + 2 × 120 = 354, which leaves 6 pixels
    // at the right of the 360.
    const int x0 = 6, l1 = 74, l2 = 34, l3 = 120;
    p.setFont(Police(10));
    for (int r = 0; r < 19; ++r) {
        const int y = haut + r * hauteurLigne;
        const bool pointée = Étapes[étape].premièreLigne >= 0 && r >= Étapes[étape].premièreLigne &&
                             r <= Étapes[étape].dernièreLigne;
        p.fillRect(x0, y, l1 + l2 + 2 * l3, hauteurLigne, pointée ? QColor(255, 236, 170) : QColor(255, 255, 225));
        p.setPen(QColor(190, 190, 190));
        p.drawRect(x0, y, l1, hauteurLigne);
        p.drawRect(x0 + l1, y, l2, hauteurLigne);
        p.drawRect(x0 + l1 + l2, y, l3, hauteurLigne);
        p.drawRect(x0 + l1 + l2 + l3, y, l3, hauteurLigne);
        p.setPen(Qt::black);
        p.drawText(QRect(x0 + 3, y, l1 - 4, hauteurLigne), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(Titres[r]));
        p.drawText(QRect(x0 + l1 + 2, y, l2 - 4, hauteurLigne), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(Unités[r]));
        // The values of the first step's rows appear as the tour reaches them.
        const bool montrée = Étapes[étape].premièreLigne < 0 || r <= Étapes[étape].dernièreLigne ||
                             (étape >= 1 && r < 5);
        // Step 0 shows the filled sheet; step 1 then keeps only the values of rows 0 to 4, step 2
        // those up to row 7, step 3 up to row 10, and step 4 shows them all again. Titles and
        // units stay visible throughout.
        if (étape == 0 || montrée) {
            p.drawText(QRect(x0 + l1 + l2 + 3, y, l3 - 6, hauteurLigne), Qt::AlignVCenter | Qt::AlignRight,
                       QString::fromUtf8(Colonne1[r]));
            p.drawText(QRect(x0 + l1 + l2 + l3 + 3, y, l3 - 6, hauteurLigne), Qt::AlignVCenter | Qt::AlignRight,
                       QString::fromUtf8(Colonne2[r]));
        }
    }
    // A frame around the rows pointed at, and the mouse pointer moving to them.
    if (Étapes[étape].premièreLigne >= 0) {
        const int y1 = haut + Étapes[étape].premièreLigne * hauteurLigne;
        const int y2 = haut + (Étapes[étape].dernièreLigne + 1) * hauteurLigne;
        p.setPen(QPen(QColor(220, 40, 40), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(x0 + 1, y1, l1 + l2 + 2 * l3 - 2, y2 - y1);
        // The pointer travels for 1.2 s, then rests. At frame 36 it is halfway: from (330, 358)
        // towards (174, 74), it stands at (252, 216).
        const double avance = std::min(1.0, dansÉtape / 1.2);
        const QPointF départ(Largeur - 30, haut + 19 * hauteurLigne + 20);
        const QPointF arrivée(x0 + l1 + l2 + l3 / 2.0, (y1 + y2) / 2.0);
        const QPointF pointe = départ + (arrivée - départ) * avance;
        QPolygonF flèche;
        flèche << pointe << pointe + QPointF(0, 17) << pointe + QPointF(4.5, 13) << pointe + QPointF(8, 20)
               << pointe + QPointF(10.5, 19) << pointe + QPointF(7, 12) << pointe + QPointF(12, 12);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawPolygon(flèche);
    }
    // The caption of the step, in a box under the sheet.
    const QRect légende(8, haut + 19 * hauteurLigne + 34, Largeur - 16, 92);
    p.setPen(QPen(QColor(22, 66, 120), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(légende, 6, 6);
    p.setPen(Qt::black);
    p.setFont(Police(14));
    p.drawText(légende.adjusted(10, 6, -10, -6), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
               QString::fromUtf8(Étapes[étape].légende));
    // The progress of the tour.
    const double fraction = double(numéro + 1) / (ImagesParSeconde * Secondes);
    p.fillRect(0, Hauteur - 6, Largeur, 6, QColor(200, 206, 216));
    p.fillRect(0, Hauteur - 6, static_cast<int>(Largeur * fraction), 6, QColor(22, 66, 120));
}

}  // namespace

// Blocks until the encoder has finished. On failure it returns false with the reason in erreur; on
// success erreur is left as it was.
bool VidéoAide(const std::filesystem::path& chemin, std::string& erreur)
{
    const QString gst = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    if (gst.isEmpty()) {
        erreur = "gst-launch-1.0 introuvable (paquet gstreamer1.0-tools : scripts/deps.sh).";
        return false;
    }
    // Written beside the target, then renamed over it once complete.
    const std::filesystem::path provisoire = chemin.parent_path() / ("." + chemin.filename().string() + ".tmp");
    QProcess encodeur;
    // Merging the channels lets a single readAll collect the encoder's messages for erreur.
    encodeur.setProcessChannelMode(QProcess::MergedChannels);
    const QString format = QStringLiteral("width=%1 height=%2 format=bgrx framerate=%3/1").arg(Largeur).arg(Hauteur).arg(ImagesParSeconde);
    // The pipe carries bare pixels without a header, so rawvideoparse must be told size, format
    // and rate. The format string is split at its single spaces, one property per argument.
    QStringList arguments = {QStringLiteral("-q"), QStringLiteral("fdsrc"), QStringLiteral("fd=0"), QStringLiteral("!"),
                             QStringLiteral("rawvideoparse")};
    arguments += format.split(QLatin1Char(' '));
    // At 10 images per second, a key frame at least every 30 frames means one every 3 s, the
    // length of a step.
    arguments += {QStringLiteral("!"), QStringLiteral("videoconvert"), QStringLiteral("!"), QStringLiteral("vp8enc"),
                  QStringLiteral("threads=1"), QStringLiteral("deadline=0"), QStringLiteral("cpu-used=4"),
                  QStringLiteral("target-bitrate=400000"), QStringLiteral("keyframe-max-dist=30"), QStringLiteral("!"),
                  QStringLiteral("webmmux"), QStringLiteral("writing-app=Calorvane"), QStringLiteral("!"),
                  QStringLiteral("filesink"), QStringLiteral("location=") + QString::fromStdString(provisoire.string())};
    encodeur.start(gst, arguments);
    if (!encodeur.waitForStarted()) {
        erreur = "gst-launch-1.0 ne démarre pas : " + encodeur.errorString().toStdString();
        return false;
    }
    // On a little-endian machine Format_RGB32 lies in memory as B, G, R and an unused byte, which
    // is the bgrx announced above. Four bytes per pixel also leave no padding at the end of the
    // lines.
    QImage image(Largeur, Hauteur, QImage::Format_RGB32);
    for (int i = 0; i < ImagesParSeconde * Secondes; ++i) {
        {
            // A new painter per frame starts without a brush; the white one left by the caption
            // would otherwise fill the cells over their row colour. The inner scope ends the
            // painting before the pixels are read.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            Image(p, i);
        }
        const char* octets = reinterpret_cast<const char*>(image.constBits());
        qint64 restant = image.sizeInBytes();
        // A write may accept only part of the 691,200 bytes, hence the loop. Waiting after each
        // write keeps frames from piling up in QProcess's buffer. A negative result abandons this
        // frame only; an encoder that has died is reported by the exit test further down.
        while (restant > 0) {
            const qint64 écrits = encodeur.write(octets, restant);
            if (écrits < 0) break;
            octets += écrits;
            restant -= écrits;
            encodeur.waitForBytesWritten(-1);
        }
    }
    // The end of input is what tells the encoder to finish the file; without it the unlimited wait
    // below would never return.
    encodeur.closeWriteChannel();
    encodeur.waitForFinished(-1);
    const QByteArray sortie = encodeur.readAll();
    std::error_code e;
    // Both tests are needed, as the exit code means nothing after a crash.
    if (encodeur.exitStatus() != QProcess::NormalExit || encodeur.exitCode() != 0) {
        std::filesystem::remove(provisoire, e);
        erreur = "gst-launch-1.0 a échoué : " + sortie.trimmed().toStdString();
        return false;
    }
    // The container's random identifier and date made fixed, then the file in place.
    QByteArray webm;
    {
        std::ifstream f(provisoire, std::ios::binary);
        const std::string tout((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        webm = QByteArray(tout.data(), static_cast<qsizetype>(tout.size()));
    }
    // The bytes are in memory by now, so the provisional file goes before the remaining checks and
    // no later return leaves it behind. Passing e keeps a failed removal from throwing.
    std::filesystem::remove(provisoire, e);
    // Also catches a provisional file that could not be opened, since reading it gives no bytes.
    if (webm.isEmpty()) {
        erreur = "gst-launch-1.0 n'a rien écrit : " + sortie.trimmed().toStdString();
        return false;
    }
    webm = WebmSansHasard(webm);
    // The explicit size matters: the video contains zero bytes, at which a plain C string would
    // stop.
    if (Résultat r = EnregistreAtomiquement(chemin, std::string(webm.constData(), static_cast<std::size_t>(webm.size())));
        !r) {
        erreur = r.message;
        return false;
    }
    return true;
}
