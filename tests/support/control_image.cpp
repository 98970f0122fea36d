/*
 * Compares a drawn page with its PNG fixture pixel by pixel and returns a gtest assertion result.
 * Both images are converted to RGB32 and must have the same size. A pixel differs when one
 * channel's difference exceeds the tolerance. If too many pixels differ, the drawn page and a
 * difference image are saved to the folder from priecinok_rozdielov().
 */
#include "support/control_image.h"

#include "support/test_context.h"

#include <QDir>
#include <QPainter>
#include <cstdlib>

// Uses TARVIX_TEST_TMP when set, else the system temp folder, and creates the kontrolne_obrazky
// subfolder in it on every call.
QString priecinok_rozdielov() {
    const QByteArray tmp = qgetenv("TARVIX_TEST_TMP");
    const QString zaklad = tmp.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(tmp);
    const QString cesta = QDir(zaklad).filePath(QStringLiteral("kontrolne_obrazky"));
    QDir().mkpath(cesta);
    return cesta;
}

::testing::AssertionResult zhoda_s_kontrolnym(const QImage& nakreslene, const QString& meno, Tolerancia t) {
    const QString kontrolny_subor = fixture(meno + QStringLiteral(".png"));
    const QImage obr = nakreslene.convertToFormat(QImage::Format_RGB32);
    // In rewrite mode the drawn page replaces the fixture and passes without any comparison.
    if (qgetenv("TARVIX_PREPIS_KONTROLNE") == "1") {
        if (!obr.save(kontrolny_subor, "PNG"))
            return ::testing::AssertionFailure() << "cannot write " << kontrolny_subor.toStdString();
        return ::testing::AssertionSuccess() << "rewritten";
    }
    QImage kontrolny(kontrolny_subor);
    if (kontrolny.isNull())
        return ::testing::AssertionFailure() << "no control image " << kontrolny_subor.toStdString();
    // The conversion lets every scanline be read as one QRgb per pixel, the same way as the drawn
    // page.
    kontrolny = kontrolny.convertToFormat(QImage::Format_RGB32);
    if (kontrolny.size() != obr.size())
        return ::testing::AssertionFailure() << meno.toStdString() << ": size " << obr.width() << "x" << obr.height()
                                             << ", control image " << kontrolny.width() << "x" << kontrolny.height();

    QImage rozdiel(obr.size(), QImage::Format_RGB32);
    int rozdielnych = 0;
    for (int y = 0; y < obr.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(obr.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(kontrolny.constScanLine(y));
        auto* r = reinterpret_cast<QRgb*>(rozdiel.scanLine(y));
        for (int x = 0; x < obr.width(); ++x) {
            // Takes the largest channel difference: (10,200,30) against (60,190,30) gives 50,
            // which exceeds the default 48, so the pixel counts as differing.
            const int d = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                    std::abs(qBlue(a[x]) - qBlue(b[x]))});
            if (d > t.kanal) {
                ++rozdielnych;
                r[x] = qRgb(255, 0, 0);
            } else {
                // Fades the control pixel towards white: gray 0 becomes 192, and white stays 255.
                const int g = 255 - (255 - qGray(b[x])) / 4;
                r[x] = qRgb(g, g, g);
            }
        }
    }
    // The difference files are written only when the count exceeds the allowed number of pixels.
    if (rozdielnych <= t.pixelov) return ::testing::AssertionSuccess();

    const QDir priecinok(priecinok_rozdielov());
    const QString nakreslene_subor = priecinok.filePath(meno + QStringLiteral("_nakreslene.png"));
    const QString rozdiel_subor = priecinok.filePath(meno + QStringLiteral("_rozdiel.png"));
    obr.save(nakreslene_subor, "PNG");
    rozdiel.save(rozdiel_subor, "PNG");
    return ::testing::AssertionFailure() << meno.toStdString() << ": " << rozdielnych
                                         << " pixels differ from the control image; drawn page "
                                         << nakreslene_subor.toStdString() << ", difference "
                                         << rozdiel_subor.toStdString();
}
