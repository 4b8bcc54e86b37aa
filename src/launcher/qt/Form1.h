#pragma once
// The launcher's window, `Form1` of the launcher. Its C++ name carries the program's name so that
// it never meets Hydravex's `Form1` in one build.
#include "plateforme/FenetreUnique.h"
#include "socle/Ports.h"

#include <QWidget>

class Lanceur_Form1 : public QWidget, public FenetreUnique<Lanceur_Form1> {
    Q_OBJECT
    friend class FenetreUnique<Lanceur_Form1>;

public:
    static constexpr const char* Titre =
        "Calorvane 2025, Calcul et mise au point des installations de chauffage à eau chaude.";

private:
    explicit Lanceur_Form1(const Ports& ports);

    Ports m_ports;
};
