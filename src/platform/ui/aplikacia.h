#pragma once
// The program's application object. Every event of the program's windows
// is delivered through its notify, which is the last line of defence behind
// the handlers: a failure that escapes a handler wired by other means than
// the udalosti:: helpers (which catch it before it reaches Qt) is reported
// there (udalosti::ohlas_neosetrenu_chybu) and the program goes on. Its
// style is the platform's, whose standard pictures come in every size the
// toolkit has of them, so that buttons draw them at their full icon size.

#include <QApplication>

class Aplikacia : public QApplication {
public:
    Aplikacia(int& argc, char** argv);
    bool notify(QObject* prijemca, QEvent* udalost) override;
};
