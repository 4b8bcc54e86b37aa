#pragma once
// Mezzalor's window: unit converter, memento and trigonometry.
#include "plateforme/FenetreUnique.h"
#include "socle/Ports.h"

#include <QWidget>

class Frm_Convertisseur : public QWidget, public FenetreUnique<Frm_Convertisseur> {
    Q_OBJECT
    friend class FenetreUnique<Frm_Convertisseur>;

public:
    static constexpr const char* Titre = " Mezzalor.";

private:
    explicit Frm_Convertisseur(const Ports& ports);

    Ports m_ports;
};
