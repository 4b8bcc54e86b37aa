#pragma once
// A window that exists once, created on first use with the installed ports and reached through
// `instance()`. Use: `class Frm_X : public QWidget, public FenetreUnique<Frm_X>` with a private
// constructor `Frm_X(const Ports&)` and `friend class FenetreUnique<Frm_X>;`. The name is plain
// ASCII because moc skips a class whose head holds an accented name.
// Windows other than a program's start window should clear Qt::WA_QuitOnClose, so that closing
// the start window ends the program whatever else is open.
#include "socle/Ports.h"

#include <QObject>

template <class Fenêtre>
class FenetreUnique {
public:
    static Fenêtre& instance()
    {
        if (s_instance == nullptr) {
            s_instance = new Fenêtre(PortsInstallés());
            QObject::connect(s_instance, &QObject::destroyed, [] { s_instance = nullptr; });
        }
        return *s_instance;
    }
    static bool existe() { return s_instance != nullptr; }
    // Destroys the window (end of the program, or between two tests).
    static void détruitInstance() { delete s_instance; }

private:
    inline static Fenêtre* s_instance = nullptr;
};
