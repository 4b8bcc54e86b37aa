#pragma once
// Starting the suite's programs (QProcess, no shell) and opening documents and links with their
// associated programs (QDesktopServices; a document whose type the desktop's associations, asked
// with xdg-mime, give no program is not handed to the opener).
#include "socle/Ports.h"

#include <QString>

class ProgrammesQt : public Programmes {
public:
    explicit ProgrammesQt(QString dossierSuite);

    RésultatOuverture OuvreDocument(const std::string& chemin) override;
    RésultatOuverture OuvreLien(const std::string& adresse) override;

protected:
    Résultat Lance(const std::string& nom, const std::string& sousDossier,
                   const std::vector<std::string>& arguments) override;

private:
    QString m_dossierSuite;
};
