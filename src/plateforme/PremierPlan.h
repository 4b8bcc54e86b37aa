#pragma once
// Keeping a window above all others, or releasing it, where it stands and at its size (the
// `WindowOnTop` and `WindowNotOnTop` of the suite's windows).
#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;

void MetAuPremierPlan(QWidget& fenêtre);
void RetireDuPremierPlan(QWidget& fenêtre);

// A window kept above the others that gives way to the program's own dialogs: while a message
// box, a question, a file or colour dialog, an editor or any modal window is shown, the window is
// released so that the dialog comes above it and takes the keyboard; once they are all gone it goes
// back on top if it still wants to. `Demande` is the window's own wish (on top, or released); a wish
// to be on top made while a dialog is shown waits for the dialog. Owned by the window.
class PremierPlanCédé : public QObject {
public:
    explicit PremierPlanCédé(QWidget& fenêtre);
    ~PremierPlanCédé() override;

    void Demande(bool dessus);

protected:
    bool eventFilter(QObject* objet, QEvent* évènement) override;

private:
    void Applique();

    QWidget& m_fenêtre;
    bool m_voulu = false;
    std::vector<QPointer<QWidget>> m_devant;
};
