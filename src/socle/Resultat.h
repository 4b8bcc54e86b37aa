#pragma once
// The outcome of an operation of the Qt-free code: success, or the exact French message the user
// will see, with where it happened (file, line, field) for tests and logs. Never an exception.
#include <string>
#include <utility>

struct Résultat {
    bool réussi = true;
    std::string message;  // shown to the user as is, empty on success
    std::string fichier;  // where it happened, when known
    int ligne = 0;        // 1-based line of the file, 0 when not relevant
    std::string champ;    // name of the field, when relevant

    static Résultat Succès() { return {}; }
    static Résultat Échec(std::string message, std::string fichier = {}, int ligne = 0,
                          std::string champ = {})
    {
        return Résultat{false, std::move(message), std::move(fichier), ligne, std::move(champ)};
    }
    explicit operator bool() const { return réussi; }
};
