#pragma once
// Scaldorn's capture window.
#include "plateforme/FenetreUnique.h"
#include "socle/Ports.h"

#include <QWidget>

class Frm_Imprimante_0 : public QWidget, public FenetreUnique<Frm_Imprimante_0> {
    Q_OBJECT
    friend class FenetreUnique<Frm_Imprimante_0>;

public:
    static constexpr const char* Titre = " Imprimante";

private:
    explicit Frm_Imprimante_0(const Ports& ports);

    Ports m_ports;
};
