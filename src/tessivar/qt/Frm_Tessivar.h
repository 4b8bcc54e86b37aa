#pragma once
// Tessivar's window: the side calculations on one radiator.
#include "plateforme/FenetreUnique.h"
#include "socle/Ports.h"

#include <QWidget>

class Frm_Tessivar : public QWidget, public FenetreUnique<Frm_Tessivar> {
    Q_OBJECT
    friend class FenetreUnique<Frm_Tessivar>;

public:
    static constexpr const char* Titre = "Fichiers radiateurs.";

private:
    explicit Frm_Tessivar(const Ports& ports);

    Ports m_ports;
};
