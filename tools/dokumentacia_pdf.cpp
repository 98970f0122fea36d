// Turns one page of the user documentation, written in Markdown, into the
// PDF file that the documentation window shows:
//   dokumentacia_pdf <source.md> <target.pdf>
// The build runs it for every page under docs/dokumentacia.

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QColor>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: dokumentacia_pdf <source.md> <target.pdf>\n");
        return 2;
    }
    QFile zdroj(args[1]);
    if (!zdroj.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QString text = QString::fromUtf8(zdroj.readAll());

    QTextDocument doc;
    QFont pismo(QStringLiteral("DejaVu Sans"));
    pismo.setPointSizeF(10.5);
    doc.setDefaultFont(pismo);
    doc.setMarkdown(text);

    // Tables read better with some room in their cells and thin rules.
    for (QTextFrame* f : doc.rootFrame()->childFrames()) {
        if (auto* t = qobject_cast<QTextTable*>(f)) {
            QTextTableFormat tf = t->format();
            tf.setCellPadding(4);
            tf.setCellSpacing(0);
            tf.setBorder(0.6);
            tf.setBorderCollapse(true);
            tf.setBorderBrush(QColor(0x80, 0x80, 0x80));
            t->setFormat(tf);
        }
    }

    QString nazov = text.section(u'\n', 0, 0);
    while (nazov.startsWith(u'#')) nazov.remove(0, 1);
    nazov = nazov.trimmed();

    // The document adds margins of its own (2 cm) and page numbers when
    // printed. Written to a temporary file first, so a failed run leaves no half file
    // that the build would take as done.
    const QString ciel = args[2];
    QDir().mkpath(QFileInfo(ciel).absolutePath());
    const QString docasny = ciel + QStringLiteral(".tmp");
    {
        QPdfWriter pdf(docasny);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                      QPageLayout::Millimeter));
        pdf.setResolution(300);
        pdf.setTitle(nazov);
        pdf.setCreator(QStringLiteral("Tarvix"));
        doc.print(&pdf);
    }
    if (QFileInfo(docasny).size() == 0) {
        std::fprintf(stderr, "no PDF written for %s\n", qPrintable(args[1]));
        QFile::remove(docasny);
        return 1;
    }
    QFile::remove(ciel);
    if (!QFile::rename(docasny, ciel)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(ciel));
        return 1;
    }
    return 0;
}
