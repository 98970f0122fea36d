#include "shell/windows/form01.h"

Form01::Form01(AppContext& c, FormRegistry& f) : Form(c, f) {}

void Form01::Form_Load() {
    setWindowTitle(QStringLiteral("Tarvix"));
    resize(936, 245);
}
