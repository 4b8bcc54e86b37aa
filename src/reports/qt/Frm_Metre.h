#pragma once
// `Frm_Métré` (" Calorvane : Métré."): the pipe take-off in a grid, built once when the window is
// made, from the drawing as it stands. A resizable tool window owned by the main window, not
// modal; the main window's command only raises it while it is open. Closing it destroys it, so
// the next command builds the take-off again.
#include <QWidget>

class Form1;
class GrilleWidget;

class Frm_Metre : public QWidget {
public:
    static constexpr const char* Titre = " Calorvane : Métré.";
    // Shows the window (made and built when there is none), or raises it.
    static Frm_Metre& Affiche(Form1& fenêtre);
    static Frm_Metre* Existante();

    GrilleWidget* FlexGrid1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* événement) override;

private:
    explicit Frm_Metre(Form1& fenêtre);
};
