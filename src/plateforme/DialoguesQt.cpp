/*
 * Builds each dialog on the stack, runs it with exec() and turns the user's choice into a plain
 * value: an answer, or an optional left empty when the user gives up. ShowOpen and ShowSave both
 * go through DialogueFichier, which calls MontreMessage to ask about replacing a file. Text
 * arrives and leaves as UTF-8 std::string and is QString only in here. The one state kept between
 * calls is the program's title.
 */
#include "plateforme/DialoguesQt.h"

#include "plateforme/ListeFichiersFrancaise.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The active window, unless it is minimised: a box owned by a minimised window would stay out of
// sight with it (the launcher minimises itself before it starts a program that may fail).
QWidget* Parent()
{
    QWidget* fenêtre = QApplication::activeWindow();
    return fenêtre != nullptr && fenêtre->isMinimized() ? nullptr : fenêtre;
}

QString TexteBouton(RéponseMessage r)
{
    // No default case, so a compiler with switch warnings on can point out an enumerator added
    // without a text.
    switch (r) {
    case RéponseMessage::OK: return QStringLiteral("OK");
    case RéponseMessage::Annuler: return QStringLiteral("Annuler");
    case RéponseMessage::Abandonner: return QStringLiteral("Abandonner");
    case RéponseMessage::Réessayer: return QStringLiteral("Réessayer");
    case RéponseMessage::Ignorer: return QStringLiteral("Ignorer");
    case RéponseMessage::Oui: return QStringLiteral("Oui");
    case RéponseMessage::Non: return QStringLiteral("Non");
    }
    return {};
}

// The role only guides where the style places the button: MontreMessage recognises the answer by
// the button itself, so two answers may share a role.
QMessageBox::ButtonRole RôleBouton(RéponseMessage r)
{
    switch (r) {
    case RéponseMessage::OK: return QMessageBox::AcceptRole;
    case RéponseMessage::Oui: return QMessageBox::YesRole;
    case RéponseMessage::Non: return QMessageBox::NoRole;
    case RéponseMessage::Annuler:
    case RéponseMessage::Abandonner: return QMessageBox::RejectRole;
    case RéponseMessage::Réessayer:
    case RéponseMessage::Ignorer: return QMessageBox::ActionRole;
    }
    return QMessageBox::ActionRole;
}

QMessageBox::Icon IcôneQt(IcôneMessage i)
{
    switch (i) {
    case IcôneMessage::Aucune: return QMessageBox::NoIcon;
    case IcôneMessage::Critique: return QMessageBox::Critical;
    case IcôneMessage::Question: return QMessageBox::Question;
    case IcôneMessage::Exclamation: return QMessageBox::Warning;
    case IcôneMessage::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QString TexteAffichable(const std::string& texte)
{
    QString t = QString::fromStdString(texte);
    // The pairs go first: were the lone CR replaced before them, each CR LF would become two line
    // ends.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// Takes the pieces two by two: "Tubes (*.txt)|*.txt;*.dat|Tous|*.*" gives "Tubes (*.txt *.dat)"
// and "Tous (*.*)". Each pair gives one entry, in order, because DialogueFichier finds a filter by
// its number.
QStringList FiltresQt(const std::string& filtre)
{
    const QStringList morceaux = QString::fromStdString(filtre).split(QLatin1Char('|'));
    QStringList filtres;
    // A last description without patterns is dropped; an empty filter, which splits into one empty
    // piece, gives an empty list.
    for (qsizetype i = 0; i + 1 < morceaux.size(); i += 2) {
        QString description = morceaux[i].trimmed();
        // "Tubes (*.txt)" already names its patterns: keep the words, show the real patterns.
        if (description.endsWith(QLatin1Char(')')) && description.contains(QLatin1Char('('))) {
            // Cut at the last parenthesis: "Tubes (acier) (*.txt)" keeps "Tubes (acier)".
            description = description.left(description.lastIndexOf(QLatin1Char('('))).trimmed();
        }
        QStringList motifs;
        for (const QString& m : morceaux[i + 1].split(QLatin1Char(';'))) {
            if (!m.trimmed().isEmpty()) {
                motifs << m.trimmed();
            }
        }
        // A pair without a usable pattern matches every file: skipping it would shift the numbers
        // of the filters after it.
        if (motifs.isEmpty()) {
            motifs << QStringLiteral("*");
        }
        filtres << (description.isEmpty() ? QString() : description + QLatin1Char(' ')) + QLatin1Char('(') +
                       motifs.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filtres;
}

DialoguesQt::DialoguesQt(QString titreProgramme) : m_titreProgramme(std::move(titreProgramme)) {}

QString DialoguesQt::Titre(const std::string& titre) const
{
    return titre.empty() ? m_titreProgramme : QString::fromStdString(titre);
}

RéponseMessage DialoguesQt::MontreMessage(const std::string& texte, BoutonsMessage boutons, IcôneMessage icône,
                                          const std::string& titre)
{
    QMessageBox boîte(IcôneQt(icône), Titre(titre), TexteAffichable(texte), QMessageBox::NoButton, Parent());
    // Left to guess, Qt would take a text holding tags for rich text and not show them as written.
    boîte.setTextFormat(Qt::PlainText);
    const auto réponses = RéponsesPossibles(boutons);
    std::vector<std::pair<QAbstractButton*, RéponseMessage>> boutonsQt;
    for (RéponseMessage r : réponses) {
        QPushButton* b = boîte.addButton(TexteBouton(r), RôleBouton(r));
        boutonsQt.emplace_back(b, r);
        // Escape and closing the box then count as this answer.
        if (r == RéponseSansChoix(boutons)) {
            boîte.setEscapeButton(b);
        }
    }
    // Return picks the first answer. RéponsesPossibles must give at least one, as front() needs a
    // non-empty vector; the cast holds because addButton made each button a QPushButton.
    boîte.setDefaultButton(static_cast<QPushButton*>(boutonsQt.front().first));
    boîte.exec();
    for (const auto& [b, r] : boutonsQt) {
        if (boîte.clickedButton() == b) {
            return r;
        }
    }
    return RéponseSansChoix(boutons);
}

std::optional<std::string> DialoguesQt::DemandeSaisie(const std::string& invite, const std::string& titre,
                                                      const std::string& défaut)
{
    QInputDialog dialogue(Parent());
    dialogue.setWindowTitle(Titre(titre));
    dialogue.setLabelText(TexteAffichable(invite));
    dialogue.setTextValue(QString::fromStdString(défaut));
    dialogue.setOkButtonText(QStringLiteral("OK"));
    dialogue.setCancelButtonText(QStringLiteral("Annuler"));
    // An empty optional means cancelled; OK on an empty field gives an empty string, so the caller
    // can tell them apart.
    if (dialogue.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialogue.textValue().toStdString();
}

std::optional<std::string> DialoguesQt::DialogueFichier(const DemandeFichier& demande, bool enregistrement)
{
    QFileDialog dialogue(Parent());
    // Qt's own dialog: the same French texts and the same behaviour on every desktop.
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    // The loop below asks this question through MontreMessage; without the option Qt would ask it
    // as well.
    dialogue.setOption(QFileDialog::DontConfirmOverwrite);
    dialogue.setWindowTitle(demande.titre.empty()
                                ? QString(enregistrement ? QStringLiteral("Enregistrer sous") : QStringLiteral("Ouvrir"))
                                : QString::fromStdString(demande.titre));
    dialogue.setAcceptMode(enregistrement ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A name that does not exist is accepted, when opening too: the caller must be ready for a
    // path with no file behind it.
    dialogue.setFileMode(QFileDialog::AnyFile);
    dialogue.setLabelText(QFileDialog::LookIn, QStringLiteral("Dossier :"));
    dialogue.setLabelText(QFileDialog::FileName, QStringLiteral("Nom du fichier :"));
    dialogue.setLabelText(QFileDialog::FileType, QStringLiteral("Type :"));
    dialogue.setLabelText(QFileDialog::Accept, enregistrement ? QStringLiteral("Enregistrer") : QStringLiteral("Ouvrir"));
    dialogue.setLabelText(QFileDialog::Reject, QStringLiteral("Annuler"));
    ListeFichiersEnFrançais(dialogue);
    if (!demande.dossier.empty()) {
        dialogue.setDirectory(QString::fromStdString(demande.dossier));
    }
    const QStringList filtres = FiltresQt(demande.filtre);
    if (!filtres.isEmpty()) {
        dialogue.setNameFilters(filtres);
        // indexFiltre counts from 1: with two filters, 2 picks filtres[1], while 0 or 3 falls back
        // to the first.
        const int index = demande.indexFiltre >= 1 && demande.indexFiltre <= filtres.size() ? demande.indexFiltre : 1;
        dialogue.selectNameFilter(filtres[index - 1]);
    }
    if (!demande.nomFichier.empty()) {
        dialogue.selectFile(QString::fromStdString(demande.nomFichier));
    }
    // A refusal to replace a file shows the same dialog object again; cancelling it ends the loop
    // with an empty result.
    while (dialogue.exec() == QDialog::Accepted) {
        const QStringList choisis = dialogue.selectedFiles();
        if (choisis.isEmpty() || choisis.front().isEmpty()) {
            return std::nullopt;
        }
        const QString chemin = choisis.front();
        const QFileInfo info(chemin);
        if (enregistrement && info.exists()) {
            const auto réponse = MontreMessage(info.fileName().toStdString() +
                                                   " existe déjà.\nVoulez-vous le remplacer ?",
                                               BoutonsMessage::OuiNon, IcôneMessage::Exclamation,
                                               dialogue.windowTitle().toStdString());
            if (réponse != RéponseMessage::Oui) {
                continue;
            }
        }
        return chemin.toStdString();
    }
    return std::nullopt;
}

std::optional<std::string> DialoguesQt::ShowOpen(const DemandeFichier& demande)
{
    return DialogueFichier(demande, false);
}

std::optional<std::string> DialoguesQt::ShowSave(const DemandeFichier& demande)
{
    return DialogueFichier(demande, true);
}
