#include "opname.h"
#include "testhulp.h"
#include "volumeuitgewicht.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(VolumeUitGewicht, VastAantalPassenEnLezingen)
{
    // An SG that grows with the concentration: 10 g of solute in V ml.
    const auto sg = [](double V) { return 1 + 4.0 / V; };
    for (const int passen : { 0, 1, 6, 7, 11 }) {
        Teller gewicht { 100 };
        std::vector<double> volumes;
        const double V = volumeUitGewicht(passen, gewicht.lezer(), [&](double Vn) {
            volumes.push_back(Vn);
            return sg(Vn);
        });
        // The same formula in the same order.
        double verwacht = 100;
        for (int i = 0; i < passen; ++i) {
            EXPECT_EQ(volumes[i], verwacht) << passen;
            verwacht = 100 / (0.9982 * sg(verwacht));
        }
        EXPECT_EQ(V, verwacht) << passen;
        EXPECT_EQ(static_cast<int>(volumes.size()), passen);
        EXPECT_EQ(gewicht.gelezen, passen + 1); // once to start, once per pass
    }
}

TEST(VolumeUitGewicht, Overloop)
{
    Teller gewicht { 1e308 };
    EXPECT_EQ(
        foutVan([&] { volumeUitGewicht(1, gewicht.lezer(), [](double) { return 1e-10; }); }), FoutSoort::Overloop);
}

} // namespace
