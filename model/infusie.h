#pragma once
// Heat balance of one infusion mash step.
//
// Temperatures in °C, masses in kg, volumes in litres (1 l of water = 1 kg).

// Materiaal: 0 stainless steel/iron (also any index other than 1 and 2),
// 1 copper, 2 glass. Returns the temperature Vtoevoegen litres of added water must
// have so that malt, water present, added water and tun end at Tstap.
double BerekenBrouwwaterTemperatuur(int Materiaal, double Tstap, double Mmout, double Vwater,
                                    double Vtoevoegen, double Mpan, double Tbeslag, double Tpan);
