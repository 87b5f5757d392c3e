#pragma once
// A calendar date, as the log import, the batch data and recipe files give it.

struct Datum {
    int jaar = 0;
    int maand = 0;
    int dag = 0;
};

constexpr bool isSchrikkeljaar(int jaar) { return (jaar % 4 == 0 && jaar % 100 != 0) || jaar % 400 == 0; }

// The days of maand (1–12) in jaar.
constexpr int dagenInMaand(int jaar, int maand)
{
    constexpr int dagen[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return maand == 2 && isSchrikkeljaar(jaar) ? 29 : dagen[maand - 1];
}
