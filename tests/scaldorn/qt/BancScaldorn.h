#pragma once
// Scaldorn's windows offscreen, on a suite folder of the test's own, with the fake ports: a fake
// screen of the offscreen screen's size whose every pixel tells where it is.
#include "scaldorn/qt/Frm_Imprimante_0.h"
#include "scaldorn/qt/Frm_Imprimante_1.h"
#include "scaldorn/qt/Frm_Imprimante_2.h"
#include "socle/DossierTemporaire.h"
#include "socle/PortsFactices.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

// The picture's pixel at (x, y): opaque, x and y on 12 bits each.
inline std::uint32_t Repère(int x, int y)
{
    return 0xFF000000u | (static_cast<std::uint32_t>(x) << 12) | static_cast<std::uint32_t>(y);
}

inline ImagePixels ImageRepérée(int largeur, int hauteur)
{
    ImagePixels image{largeur, hauteur, {}};
    image.pixels.resize(static_cast<std::size_t>(largeur) * hauteur);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) image.pixels[static_cast<std::size_t>(y) * largeur + x] = Repère(x, y);
    return image;
}

class BancScaldorn : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* ancienne = std::getenv("CALORVANE_SUITE")) ancienne_ = ancienne;
        ::setenv("CALORVANE_SUITE", suite.Chemin().c_str(), 1);
        const QSize écran = QGuiApplication::primaryScreen()->geometry().size();
        largeurÉcran = écran.width();
        hauteurÉcran = écran.height();
        ÉcranÀLÉchelle(1);
    }
    void TearDown() override
    {
        Frm_Imprimante_0::détruitInstance();
        Frm_Imprimante_1::détruitInstance();
        Frm_Imprimante_2::détruitInstance();
        installation_.reset();
        installation_réelle_.reset();
        if (ancienne_) ::setenv("CALORVANE_SUITE", ancienne_->c_str(), 1);
        else ::unsetenv("CALORVANE_SUITE");
        EXPECT_TRUE(faux.Erreurs().empty());
    }

    // The fake screen: the offscreen screen's logical size times `échelle` in device pixels.
    void ÉcranÀLÉchelle(int échelle)
    {
        faux.captureÉcran.écran = {largeurÉcran * échelle, hauteurÉcran * échelle, 96, 96};
        faux.captureÉcran.contenu = ImageRepérée(largeurÉcran * échelle, hauteurÉcran * échelle);
    }

    void PapiersLivrés() { suite.Fichier("PaperFile.dat", ContenuFichier(CALORVANE_SOURCE_DIR "/data/suite/PaperFile.dat")); }

    // Starts the program with the ports installed, and waits for its first crop.
    Frm_Imprimante_0& Démarre(const std::optional<Ports>& ports = std::nullopt)
    {
        installation_.emplace(ports ? *ports : faux.ports());
        Frm_Imprimante_0& f = Frm_Imprimante_0::instance();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        // The start-up's grab, then the first crop's.
        EXPECT_TRUE(QTest::qWaitFor([&] { return faux.captureÉcran.nombreCaptures >= 2 && f.isVisible(); }, 5000));
        return f;
    }

    static void Souris(QWidget* w, QEvent::Type genre, QPointF position, Qt::MouseButton bouton, Qt::MouseButtons boutons)
    {
        QMouseEvent é(genre, position, w->mapToGlobal(position), bouton, boutons, Qt::NoModifier);
        QApplication::sendEvent(w, &é);
    }

    // A selection dragged on the overlay with the left button from `début` to `fin`.
    void Sélectionne(Frm_Imprimante_0& f, QPointF début, QPointF fin)
    {
        f.Command1_Click();
        Frm_Imprimante_1& zone = Frm_Imprimante_1::instance();
        ASSERT_TRUE(zone.isVisible());
        Souris(&zone, QEvent::MouseButtonPress, début, Qt::LeftButton, Qt::LeftButton);
        Souris(&zone, QEvent::MouseMove, (début + fin) / 2, Qt::NoButton, Qt::LeftButton);
        Souris(&zone, QEvent::MouseMove, fin, Qt::NoButton, Qt::LeftButton);
        Souris(&zone, QEvent::MouseButtonRelease, fin, Qt::LeftButton, Qt::NoButton);
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> textes;
        for (const MessageAffiché& m : faux.dialogues.messages) textes.push_back(m.texte);
        return textes;
    }

    DossierTemporaire suite;
    PortsFactices faux;
    int largeurÉcran = 0;
    int hauteurÉcran = 0;
    // Ports of the test's own choosing, installed for the whole test.
    std::optional<InstallationPorts> installation_réelle_;

private:
    std::optional<std::string> ancienne_;
    std::optional<InstallationPorts> installation_;
};
