#pragma once
// What the targets of the two room files of the sibling heat-loss programs share: the rooms a
// reader gives or its refusal, and the rooms read back after they were written again.
#include "Fuzz.h"

#include "mainwindow/ImportEtudes.h"

#include <functional>
#include <optional>

using LectureLocaux = Résultat (*)(std::string_view octets, const std::string& nom, std::vector<Local>& locaux);

// The rooms of a file, or nothing when the reader refused it (with its one message, no room).
inline std::optional<std::vector<Local>> LocauxLus(LectureLocaux lecture, std::string_view octets, const std::string& nom)
{
    std::vector<Local> locaux;
    const Résultat lu = lecture(octets, nom, locaux);
    if (!lu) {
        VérifieRefus(lu, std::string(MessageFichierIllisible) + nom, locaux);
        return std::nullopt;
    }
    return locaux;
}

inline std::string TexteLocal(const Local& l) { return Aperçu(l.nom + "|" + l.température + "|" + l.déperditions); }

// The rooms written again (`réécrit`) read back as `attendu` makes each of the rooms read first.
inline void VérifieRelus(LectureLocaux lecture, const std::string& nom, const std::vector<Local>& locaux,
                         const std::string& réécrit, const std::function<Local(const Local&)>& attendu)
{
    std::vector<Local> relus;
    PROPRIETE(lecture(réécrit, nom, relus).réussi, "le fichier réécrit est refusé");
    PROPRIETE(relus.size() == locaux.size(), "le fichier réécrit a " + std::to_string(relus.size()) +
                                                 " locaux au lieu de " + std::to_string(locaux.size()));
    for (std::size_t i = 0; i < locaux.size(); ++i)
        PROPRIETE(relus[i] == attendu(locaux[i]), "le local " + TexteLocal(locaux[i]) + " relu " + TexteLocal(relus[i]));
}
