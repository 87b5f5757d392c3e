#include "uitdunnen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A month of minutes with a spike and a dip a minute long: thinned to a
// thousand columns, both stay, and the thinned line has the same lowest and
// highest point in every column.
TEST(Uitdunnen, LaagsteEnHoogstePerKolom)
{
    constexpr std::size_t n = 43200;
    std::vector<double> x(n), y(n);
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = double(i) * 60;
        y[i] = 1050 - 40 * double(i) / n + 0.3 * std::sin(double(i));
    }
    y[12345] = 1100;
    y[30000] = 900;
    constexpr int kolommen = 1000;
    const std::vector<std::size_t> blijft = uitgedund(x, y, kolommen);
    ASSERT_LE(blijft.size(), 2u * kolommen);
    EXPECT_TRUE(std::is_sorted(blijft.begin(), blijft.end()));
    EXPECT_NE(std::find(blijft.begin(), blijft.end(), 12345u), blijft.end());
    EXPECT_NE(std::find(blijft.begin(), blijft.end(), 30000u), blijft.end());
    const double breedte = x.back() / kolommen;
    std::vector<double> laag(kolommen, 1e9), hoog(kolommen, -1e9), dunLaag = laag, dunHoog = hoog;
    for (std::size_t i = 0; i < n; ++i) {
        const int k = std::min(kolommen - 1, int(x[i] / breedte));
        laag[k] = std::min(laag[k], y[i]);
        hoog[k] = std::max(hoog[k], y[i]);
    }
    for (std::size_t i : blijft) {
        const int k = std::min(kolommen - 1, int(x[i] / breedte));
        dunLaag[k] = std::min(dunLaag[k], y[i]);
        dunHoog[k] = std::max(dunHoog[k], y[i]);
    }
    EXPECT_EQ(dunLaag, laag);
    EXPECT_EQ(dunHoog, hoog);
}

// Few points, one point, none, or all at one time.
TEST(Uitdunnen, Randgevallen)
{
    const std::vector<double> x { 0, 1, 2, 3, 4 }, y { 5, 1, 4, 2, 3 };
    EXPECT_EQ(uitgedund(x, y, 3), (std::vector<std::size_t> { 0, 1, 2, 3, 4 }));
    EXPECT_EQ(uitgedund(x, y, 2), (std::vector<std::size_t> { 0, 1, 2, 3 }));
    EXPECT_EQ(uitgedund(std::span<const double>(x).first(1), y, 1), (std::vector<std::size_t> { 0 }));
    EXPECT_TRUE(uitgedund({}, {}, 10).empty());
    const std::vector<double> zelfde(7, 1.0);
    const std::vector<double> waarden { 3, 1, 2, 5, 4, 0, 9 };
    EXPECT_EQ(uitgedund(zelfde, waarden, 2), (std::vector<std::size_t> { 5, 6 }));
}

} // namespace
