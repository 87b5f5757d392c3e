#pragma once
// Arithmetic faults of the calculations.
//
// A division by zero, 0/0 or an overflow ends the handler that caused it, at
// that point, with the error box. The model detects a fault where it arises and
// throws RekenFout; no NaN or infinity is ever carried on as a number.
//
// Every division goes through deel(). Every other operation can only produce a
// non-finite value by overflowing (the inputs are always finite: number fields
// never yield an infinity), and such a value either reaches a division, where
// deel() reports it, or a result, which eindig() checks. The first fault in any
// chain is therefore reported with the right kind.

#include <cmath>
#include <exception>

enum class FoutSoort {
    DelingDoorNul,      // x / 0 with x != 0
    OngeldigeBewerking, // 0 / 0
    Overloop,           // a result beyond the range of a double
};

class RekenFout : public std::exception {
public:
    explicit RekenFout(FoutSoort soort) : soort_(soort) { }
    FoutSoort soort() const noexcept { return soort_; }
    // The message without the full stop, as the error box shows it before its ".".
    const char* what() const noexcept override
    {
        switch (soort_) {
        case FoutSoort::DelingDoorNul:
            return "Floating point division by zero";
        case FoutSoort::OngeldigeBewerking:
            return "Invalid floating point operation";
        case FoutSoort::Overloop:
            break;
        }
        return "Floating point overflow";
    }

private:
    FoutSoort soort_;
};

[[noreturn]] void werpRekenFout(FoutSoort soort);

// x unchanged when finite; otherwise the overflow that produced it.
inline double eindig(double x)
{
    if (!std::isfinite(x)) [[unlikely]]
        werpRekenFout(FoutSoort::Overloop);
    return x;
}

// a / b with the faults of a checked division.
inline double deel(double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b)) [[unlikely]]
        werpRekenFout(FoutSoort::Overloop);
    if (b == 0.0) [[unlikely]]
        werpRekenFout(a == 0.0 ? FoutSoort::OngeldigeBewerking : FoutSoort::DelingDoorNul);
    return eindig(a / b);
}
