#pragma once
// A drawing surface that paints nothing and keeps every primitive, in order, with its positions
// in scale units and in pixels, its colours, pen and font, so that a test can check exactly what
// a drawing code drew.
//
// Without a font engine, text is measured with a fixed metric: every character (UTF-8 code
// point) is `largeurCaractère` × the font's pixel height wide, and a line is `hauteurLigne` ×
// that height high; bold, italic and the face name change nothing. The default (0.5 and 1.15)
// is close to "Arial"; a test sets its own with `MétriqueTexte`.
#include "socle/Surface.h"

#include <vector>

class SurfaceEnregistrée : public Surface {
public:
    explicit SurfaceEnregistrée(int largeurPixels = 800, int hauteurPixels = 600, double résolutionX = 96,
                                double résolutionY = 96);

    const std::vector<Tracé>& Tracés() const { return tracés_; }
    void Oublie() { tracés_.clear(); }

    void MétriqueTexte(double largeurCaractère, double hauteurLigne);

    // For a drawing kept as a list that a window replays: an erase (Cls) then drops what was
    // drawn before it, so the list holds what the picture shows and nothing more.
    void DepuisDernierEffacement(bool actif) { depuisEffacement_ = actif; }

protected:
    void Dessine(const Tracé& tracé) override;
    TailleTexte MesureTexte(const std::string& texte, const Police& police, int taillePixels) const override;

private:
    std::vector<Tracé> tracés_;
    double largeurCaractère_ = 0.5;
    double hauteurLigne_ = 1.15;
    bool depuisEffacement_ = false;
};
