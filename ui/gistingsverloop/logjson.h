#pragma once
// The fermentation log inside a brew file: a JSON object, and back.
//
//   { "begin": { "SG": "1050", "Plato": "12.4", "Brix": "12.8", "Zeiss": "65.44", "Ri": "1.352" },
//     "ijktemperatuur": "20",
//     "regels": [ { "tijd": "2026-03-01 14:15:00", "SG": 1.0502, "temperatuur": 19.5,
//                   "digitaal": false, "Brix": 12.8, "notitie": "aangesteld" } ],
//     "ijkpunten": [ { "tijd": "2026-02-01 00:00:00", "SG": 1.048, "Brix": 12.1,
//                      "notitie": "", "alleenGerstemout": true } ] }
//
// The original gravity fields keep the texts as typed; times are the clock time
// as written (csvimport.h); a reading a row lacks is left out of its object.
// Numbers are written shortest round-trip. Unknown keys are ignored.

#include "logcellen.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

QJsonObject logNaarJson(const Gistingslog& log);

struct Loglezing {
    Gistingslog log;
    QString fout; // the first value of the wrong type, by its key: "regels[3].SG: geen getal"
    bool gelukt() const { return fout.isEmpty(); }
};

// A brew file without a log (waarde undefined or null) gives an empty log.
Loglezing logUitJson(const QJsonValue& waarde);
