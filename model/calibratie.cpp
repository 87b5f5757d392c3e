#include "calibratie.h"

#include "rekenfout.h"

TCalibratielijn CalibratieLijn(double MeetLaag, double RefLaag, double MeetHoog, double RefHoog)
{
    TCalibratielijn lijn;
    // Equal readings divide by zero (0/0 when the reference values are equal too).
    lijn.Helling = deel(RefLaag - RefHoog, MeetLaag - MeetHoog);
    lijn.Offset = eindig(RefLaag - MeetLaag * lijn.Helling);
    return lijn;
}

double Corrigeer(const TCalibratielijn& lijn, bool Omgekeerd, double Waarde)
{
    if (Omgekeerd)
        return deel(Waarde - lijn.Offset, lijn.Helling); // a flat line (Helling 0) faults
    return eindig(lijn.Helling * Waarde + lijn.Offset);
}

double CorrigeerSG(const TCalibratielijnen& lijnen, bool Omgekeerd, double Waarde)
{
    return Corrigeer(lijnen[schaalSG], Omgekeerd, Waarde);
}

double CorrigeerPlato(const TCalibratielijnen& lijnen, bool Omgekeerd, double Waarde)
{
    return Corrigeer(lijnen[schaalPlato], Omgekeerd, Waarde);
}

double CorrigeerBrix(const TCalibratielijnen& lijnen, bool Omgekeerd, double Waarde)
{
    return Corrigeer(lijnen[schaalBrix], Omgekeerd, Waarde);
}

double CorrigeerRi(const TCalibratielijnen& lijnen, bool Omgekeerd, double Waarde)
{
    return Corrigeer(lijnen[schaalRi], Omgekeerd, Waarde);
}

double CorrigeerZeiss(const TCalibratielijnen& lijnen, bool Omgekeerd, double Waarde)
{
    return Corrigeer(lijnen[schaalZeiss], Omgekeerd, Waarde);
}
