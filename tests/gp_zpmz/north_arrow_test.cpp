#include "gp_zpmz/north_arrow.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The drawing calls of a recording, without the object selections.
QStringList kresba(const RecordingDc& dc) {
    QStringList s;
    for (const Volanie& v : dc.zaznam()) {
        if (v.meno.startsWith(QStringLiteral("SelectObject pen")) || !v.meno.startsWith(QStringLiteral("SelectObject")))
            s << v.popis();
    }
    return s;
}

QStringList body(const SeverkaObrys& o, std::initializer_list<size_t> indexy) {
    QStringList s;
    for (size_t i : indexy) s << QStringLiteral("%1 %2").arg(o.x[i]).arg(o.y[i]);
    return s;
}

}  // namespace

TEST(NorthArrow, GpMouseGivesStoredAndShownAngles) {
    struct Pripad {
        float x, y;
        double ulozeny;
        int16_t zobrazeny;
    };
    const Pripad pripady[] = {
        {60, 40, 150, 50},   // up and right
        {40, 60, 350, 250},  // down and left
        {61, 60, 53, 146},   // shown and stored need not add up to 200
        {50, 50, 250, 50},   // the centre
        {50, 10, 200, 0},    // straight up: north
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(gp::uhol_severky_gp(p.x, p.y), p.ulozeny) << p.x << "," << p.y;
        EXPECT_EQ(gp::zobrazeny_uhol_gp(p.x, p.y), p.zobrazeny) << p.x << "," << p.y;
    }
    // The ZPMZ picture's centre shows the same 50.
    EXPECT_EQ(gp::zobrazeny_uhol_zpmz(72, 72), 50);
}

TEST(NorthArrow, GpArrowOfANewStatement) {
    RecordingDc dc;
    dc.zapni_zaznam();
    gp::kresli_severku_gp(dc, 200);
    // Tip at the top, the black half of the head on the right.
    EXPECT_EQ(kresba(dc), (QStringList{
                              "SelectObject pen 0 1 0",
                              "Ellipse 10 10 90 90",
                              "Polygon 50 5 50 50 56 50",
                              "MoveToEx 50 95", "LineTo 50 5",
                              "MoveToEx 95 50", "LineTo 5 50",
                              "MoveToEx 50 5", "LineTo 44 50",
                              "SelectObject pen 0 0 0",
                          }));
    EXPECT_EQ(body(gp::obrys_severky_gp(150), {0, 1}), (QStringList{"18 82", "82 18"}));
}

TEST(NorthArrow, ZpmzStoredAngleAndLetter) {
    // Stored angles are rounded to whole gons, halves to the even neighbour.
    EXPECT_EQ(body(gp::obrys_ulozenej_severky_zpmz(150.5), {1}), body(obrys_severky_zpmz(150), {1}));
    EXPECT_EQ(body(gp::obrys_ulozenej_severky_zpmz(151.5), {1}), body(obrys_severky_zpmz(152), {1}));
    EXPECT_NE(body(obrys_severky_zpmz(150), {1}), body(obrys_severky_zpmz(152), {1}));

    // The letter sits 12 pixels above point 4 following the mouse, 10 from
    // the stored angle, in red, centred; the alignment goes back to the left.
    const SeverkaObrys o = gp::obrys_ulozenej_severky_zpmz(200);
    EXPECT_EQ(body(o, {0, 1, 2, 3, 4}), (QStringList{"72 132", "72 24", "78 41", "66 41", "72 12"}));
    for (const bool mys : {true, false}) {
        RecordingDc dc;
        dc.zapni_zaznam();
        gp::kresli_severku_zpmz(dc, o, mys);
        EXPECT_EQ(kresba(dc).mid(0, 6), (QStringList{"SelectObject pen 0 2 255", "MoveToEx 72 132", "LineTo 72 24",
                                                     "LineTo 78 41", "MoveToEx 72 24", "LineTo 66 41"}));
        const auto text = std::find_if(dc.zaznam().begin(), dc.zaznam().end(),
                                       [](const Volanie& v) { return v.meno == QStringLiteral("TextOut"); });
        ASSERT_NE(text, dc.zaznam().end());
        EXPECT_EQ(text->text, QStringLiteral("S"));
        EXPECT_EQ(text->cisla[0], 72);
        EXPECT_EQ(text->cisla[1], mys ? 0 : 2);
        EXPECT_EQ(text->cisla[3], mys ? 19 : 20);  // the character height at 0.41 and at 0.4
        EXPECT_EQ(dc.font()->font.lfFaceName, QStringLiteral("Arial"));
        EXPECT_EQ(dc.GetTextAlign(), TA_LEFT);
    }
}
