// The ZPMZ window's predefined texts: an input is read as Texty_ZPMZ.zqv;
// a text is added, one moved and one removed, and after each write the file
// reads back as the list on screen.

#include "fuzz_support.h"

#include "gp_zpmz/zpmz_text.h"
#include "platform/files.h"

namespace {

void over(const gp::PredvoleneTextyZpmz& t, const QString& cesta, const char* co) {
    if (subory::citaj_riadky(cesta) != t.texty()) fuzz::Kontext::zastav(QString::fromLatin1(co));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Kontext k;
    AppContext& ctx = k.ctx();
    const QString cesta = k.zapis(QString::fromLatin1(gp::kSuborTextovZpmz), data, size);

    gp::PredvoleneTextyZpmz t;
    t.nacitaj(ctx);
    if (t.texty() != subory::citaj_riadky(cesta)) fuzz::Kontext::zastav(QStringLiteral("the list is not the file"));
    t.pridaj(ctx, QStringLiteral("Lomové body označené kolíkmi.   "));
    over(t, cesta, "the file after an add is not the list");
    if (t.presun(ctx, 0, false) >= 0) {
        t.odstran(ctx, static_cast<int>(t.texty().size()) - 1);
        over(t, cesta, "the file after a remove is not the list");
    }
    return 0;
}
