#pragma once
// The file names the program proposes in its save dialogs, made from the
// batch's name: safe on every system, never too long, with the right extension.

#include <QString>
#include <QStringList>

// The longest name proposed, in bytes of UTF-8: well under the 255 most file
// systems take, with room for the number a dialog may add.
inline constexpr int maxVoorgesteldeNaam = 200;

// What the file holds beside the batch: nothing (the brew file, the batch
// sheet: "IPA.pdf"), or a part of it named after the batch ("IPA - uitkomsten.csv").
enum class Voorstel { Brouwsel, Onderdeel };

// The name to propose for a file of the batch brouwselnaam: the characters no
// file name may hold (/ \ : * ? " < > | and control characters) become "_",
// leading dots and the spaces and dots around the name go; then " - " and
// onderwerp for an Onderdeel, and extensie (".csv"). Without a batch name (or
// nothing left of it) the name is onderwerp alone. At most maxVoorgesteldeNaam
// bytes of UTF-8: the batch name is shortened, never in the middle of a character.
QString voorgesteldeNaam(const QString& brouwselnaam, const QString& onderwerp, const QString& extensie,
    Voorstel soort);

// The name chosen in a save dialog with an extension of extensies (".png",
// ".svg"; the first is added when it has none of them, in whatever case).
QString metExtensie(const QString& gekozen, const QStringList& extensies);
