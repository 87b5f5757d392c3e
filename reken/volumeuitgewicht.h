#pragma once
// The volume of a solution given by its weight.

#include "veldwaarde.h"

#include <functional>

// ml of a solution weighing W g: start at W ml, then a fixed number of passes of
// V = W / (0.9982 × SG at V), no convergence test. leesGewicht gives W and is
// called once to start and once in every pass (a page that reads W from its
// field reads it that often); sgBij gives the SG (ratio) at a volume in ml.
double volumeUitGewicht(int passen, const Getallezer& leesGewicht, const std::function<double(double V)>& sgBij);
