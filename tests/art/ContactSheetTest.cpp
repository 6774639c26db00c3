// The contact sheet lays groups out on their own rows, each picture at the width for its shape.
#include "ContactSheet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

class ContactSheet : public testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("contact_sheet_test_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path Svg(const std::string& name, int w, int h, const std::string& colour) {
        const auto file = dir / name;
        std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
                            << "\" viewBox=\"0 0 " << w << ' ' << h << "\"><rect x=\"0\" y=\"0\" width=\"" << w
                            << "\" height=\"" << h << "\" fill=\"" << colour << "\"/></svg>";
        return file;
    }
    static SDL_Color PixelAt(const SDL_Surface& s, int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    std::filesystem::path dir;
};

struct Probe {
    int x;
    int y;
    Uint8 r;
    Uint8 g;
    Uint8 b;
};

TEST_F(ContactSheet, PlacesEachGroupOnNewRowsAtTheWidthForItsShape) {
    const art::SheetLayout layout{200, 10, 5};
    const std::vector<art::SheetGroup> groups = {
        {{Svg("red.svg", 128, 128, "#ff0000"), Svg("green.svg", 30, 60, "#00ff00")}, 40, 20, 100},
        {{Svg("blue.svg", 100, 50, "#0000ff")}, 40, 20, 80},
    };
    art::SurfacePtr sheet = art::BuildContactSheet(groups, layout);
    ASSERT_TRUE(sheet);
    // Row 1: red square 40x40 at (10,10), green tall 20x40 at (55,10). Row 2 (new group): blue 80x40 at (10,70).
    EXPECT_EQ(sheet->w, 200);
    EXPECT_EQ(sheet->h, 70 + 40 + 10);
    const Probe probes[] = {
        {30, 30, 255, 0, 0}, {64, 30, 0, 255, 0}, {50, 100, 0, 0, 255}, {150, 30, 14, 20, 44}, {30, 60, 14, 20, 44},
    };
    for (const auto& p : probes) {
        const SDL_Color c = PixelAt(*sheet, p.x, p.y);
        EXPECT_EQ(c.r, p.r) << p.x << "," << p.y;
        EXPECT_EQ(c.g, p.g) << p.x << "," << p.y;
        EXPECT_EQ(c.b, p.b) << p.x << "," << p.y;
    }
}

TEST_F(ContactSheet, WrapsARowThatWouldPassTheSheetEdge) {
    const art::SheetLayout layout{100, 10, 5};
    const std::vector<art::SheetGroup> groups = {
        {{Svg("a.svg", 10, 10, "#ff0000"), Svg("b.svg", 10, 10, "#00ff00")}, 50, 50, 50},
    };
    art::SurfacePtr sheet = art::BuildContactSheet(groups, layout);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->h, 10 + 50 + 5 + 50 + 10);
    EXPECT_EQ(PixelAt(*sheet, 30, 90).g, 255);
}

TEST_F(ContactSheet, ColumnWidthFitsTheColumnsBetweenTheMargins) {
    const art::SheetLayout layout{1400, 16, 10};
    EXPECT_EQ(art::ColumnWidth(layout, 7), (1400 - 32 - 60) / 7);
    EXPECT_EQ(art::ColumnWidth(layout, 1), 1400 - 32);
    EXPECT_EQ(art::ColumnWidth(layout, 0), 1400 - 32);
}

} // namespace
