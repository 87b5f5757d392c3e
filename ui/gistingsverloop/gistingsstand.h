#pragma once
// The two lines above the chart of the fermentation log, with the fields they
// depend on: whether the gravity still falls ("Gisting: zakt nog, 6.3 punten
// in de laatste 48 uur"), the forecast of the final gravity ("Voorspelling:
// eind-SG 1011 ± 2, rond 21-03, alcohol 5.3 % vol") or what it lacks, the
// window of the running median and the brewer's rule for "stable". The fields
// are fields of the main window: a brew file keeps them with the others.

#include "gistingscurve.h"

#include <QWidget>

#include <string>

class Dialogen;
class QLabel;
class QLineEdit;

class Gistingsstand : public QWidget {
    Q_OBJECT
public:
    Gistingsstand(Dialogen& dialogen, QWidget* ouder = nullptr);

    // The settings as the fields hold them. probleem: why a field cannot be
    // used ("het gladmaakvenster is geen getal: \"x\""); empty when all can.
    Curveinstellingen instellingen(std::string& probleem) const;

    // The lines for curve (made with instellingen()), the last reading at laatsteTijd.
    void toon(const Gistingscurve& curve, std::int64_t laatsteTijd);
    // Both lines say why nothing can be shown.
    void toonProbleem(const std::string& probleem);

    QLabel* stabielRegel() const { return stabiel_; }
    QLabel* voorspellingRegel() const { return voorspelling_; }

signals:
    // A field was left: the curve is to be made again.
    void gewijzigd();

protected:
    void changeEvent(QEvent* gebeurtenis) override;

private:
    void veldVerlaten(const QLineEdit* veld);
    void zetBreedtes();

    Dialogen& dialogen_;
    QLabel* stabiel_;
    QLabel* voorspelling_;
};
