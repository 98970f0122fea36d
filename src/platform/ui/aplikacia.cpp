#include "platform/ui/aplikacia.h"

#include "platform/ui/form.h"

#include <QFile>
#include <QProxyStyle>

namespace {

// The platform's style, whose standard pictures come in every size the
// toolkit has of them: a few (the desktop, computer, drives and folders) the
// style gives in their smallest size only, so a button drew them smaller than
// its other pictures.
class StylProgramu : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap obrazok, const QStyleOption* moznosti, const QWidget* w) const override {
        const QIcon ikona = QProxyStyle::standardIcon(obrazok, moznosti, w);
        const char* meno = nullptr;
        switch (obrazok) {
        case SP_DesktopIcon: meno = "desktop"; break;
        case SP_ComputerIcon: meno = "computer"; break;
        case SP_DriveFDIcon: meno = "floppy"; break;
        case SP_DriveHDIcon: meno = "harddrive"; break;
        case SP_DriveNetIcon: meno = "networkdrive"; break;
        case SP_DirOpenIcon: meno = "diropen"; break;
        case SP_DirClosedIcon: meno = "dirclosed"; break;
        case SP_DirLinkIcon: meno = "dirlink"; break;
        default: return ikona;
        }
        // An icon theme of the desktop may have them large already.
        if (ikona.actualSize(QSize(32, 32)).width() >= 32) return ikona;
        QIcon cela;
        for (int velkost : {16, 32, 128}) {
            const QString subor =
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png").arg(QLatin1String(meno)).arg(velkost);
            if (QFile::exists(subor)) cela.addFile(subor, QSize(velkost, velkost));
        }
        return cela.isNull() ? ikona : cela;
    }
};

}  // namespace

Aplikacia::Aplikacia(int& argc, char** argv) : QApplication(argc, argv) {
    setStyle(new StylProgramu(style()->name()));
}

bool Aplikacia::notify(QObject* prijemca, QEvent* udalost) {
    try {
        return QApplication::notify(prijemca, udalost);
    } catch (...) {
        udalosti::ohlas_neosetrenu_chybu(prijemca, std::current_exception());
        return true;
    }
}
