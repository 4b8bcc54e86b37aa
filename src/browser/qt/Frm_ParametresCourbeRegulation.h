#pragma once
// `Frm_ParamètresCourbeRégulation` ("Paramètrage de régulation automatique."): the eight boxes of
// the heating curve's parameters (browser/ParametresCourbe.h). Each activation copies the
// calculation's supply and return temperatures and the sheet's highest room temperature in;
// "Valider" and the close box both hide the dialog, keep the texts and redraw the curve.
#include "browser/ParametresCourbe.h"

#include <QDialog>

#include <array>
#include <functional>

class Form1;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class Frm_ParametresCourbeRegulation : public QDialog {
public:
    static constexpr const char* Titre = "Paramètrage de régulation automatique.";
    static Frm_ParametresCourbeRegulation& Instance(Form1& fenêtre);
    static Frm_ParametresCourbeRegulation* Existante();
    // The texts of the boxes, kept while the program runs.
    static ParamètresRégulation& Paramètres();

    QFrame* Frame1 = nullptr;
    std::array<QLabel*, NombreParamètresRégulation> Label1{};
    std::array<QLineEdit*, NombreParamètresRégulation> Text1{};
    QPushButton* Command1 = nullptr;

    // What "Valider" does after hiding the dialog (the curve's redraw).
    void QuandValidé(std::function<void()> suite) { m_validé = std::move(suite); }
    void Command1_Click();

protected:
    bool event(QEvent* événement) override;
    void closeEvent(QCloseEvent* événement) override;

private:
    explicit Frm_ParametresCourbeRegulation(Form1& fenêtre);
    void Montre();

    Form1& m_f;
    std::function<void()> m_validé;
};
