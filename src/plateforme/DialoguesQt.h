#pragma once
// Message boxes, input boxes and file dialogs on Qt, with French button texts. Every dialog is
// modal over the program's active window.
#include "socle/Ports.h"

#include <QString>
#include <QStringList>

class QWidget;

class DialoguesQt : public Dialogues {
public:
    // `titreProgramme`: the title of a message box that names none.
    explicit DialoguesQt(QString titreProgramme);

    std::optional<std::string> ShowOpen(const DemandeFichier& demande) override;
    std::optional<std::string> ShowSave(const DemandeFichier& demande) override;

protected:
    RéponseMessage MontreMessage(const std::string& texte, BoutonsMessage boutons, IcôneMessage icône,
                                 const std::string& titre) override;
    std::optional<std::string> DemandeSaisie(const std::string& invite, const std::string& titre,
                                             const std::string& défaut) override;

private:
    std::optional<std::string> DialogueFichier(const DemandeFichier& demande, bool enregistrement);
    QString Titre(const std::string& titre) const;

    QString m_titreProgramme;
};

// The suite's filter "description|motifs|..." as Qt name filters "description (motifs)".
QStringList FiltresQt(const std::string& filtre);
// The suite's line ends (CR LF, or CR alone) as Qt's.
QString TexteAffichable(const std::string& texte);
