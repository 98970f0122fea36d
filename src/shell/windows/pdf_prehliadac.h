#pragma once
// The PDF viewer inside the documentation window: loads a file by its path,
// shows its pages with scroll bars and a small toolbar (pages, zoom), and
// goes to a page. A file that cannot be read leaves an empty view with a
// line saying so.

#include <QWidget>

class QLabel;
class QPdfDocument;
class QPdfView;
class QToolBar;
class QToolButton;

class PdfPrehliadac : public QWidget {
    Q_OBJECT
public:
    explicit PdfPrehliadac(QWidget* rodic = nullptr);
    ~PdfPrehliadac() override;

    // Loads the file; false when it cannot be read as a PDF document.
    bool nacitaj_subor(const QString& cesta);
    void ukaz_posuvniky(bool ukaz);
    void ukaz_panel(bool ukaz);
    // Goes to a page counted from 1.
    void chod_na_stranu(int strana);

    // The file last asked for, the current page (from 1) and the page count.
    QString subor() const { return subor_; }
    int strana() const;
    int pocet_stran() const;
    QPdfDocument* dokument() const { return dokument_; }
    QPdfView* pohlad() const { return pohlad_; }

private:
    void obnov_panel();

    QPdfDocument* dokument_;
    QPdfView* pohlad_;
    QToolBar* panel_;
    QLabel* strany_;
    QLabel* chyba_;
    QString subor_;
};
