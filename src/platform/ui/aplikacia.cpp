#include "platform/ui/aplikacia.h"

#include "platform/ui/form.h"

Aplikacia::Aplikacia(int& argc, char** argv) : QApplication(argc, argv) {}

bool Aplikacia::notify(QObject* prijemca, QEvent* udalost) {
    try {
        return QApplication::notify(prijemca, udalost);
    } catch (...) {
        udalosti::ohlas_neosetrenu_chybu(prijemca, std::current_exception());
        return true;
    }
}
