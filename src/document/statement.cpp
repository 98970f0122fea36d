#include "document/statement.h"

#include <QFileInfo>

Statement::Statement() = default;

void Statement::vymaz_vykaz() {
    kn.vymaz();
    pozn_zoznam.vymaz();
    ps.vymaz();
    diely.vymaz();
    for (QString& p : gp_tabulka) p.clear();
    zpmz_riadky.clear();
    stavba_rusene.vymaz();
    stavba_najdene.vymaz();
    ps_pocet_nacitanych = 0;
    pozn_posledna = 0;
    pozn_riadky_c = 0;
    pozn_riadky_e = 0;
}

void Statement::nastav_predvolene_strany() {
    strana_zac_c[0] = 0;
    strana_zac_e[0] = 0;
    strana_zac_c[1] = 4;
    for (int i = 2; i <= kPocetStranC; ++i) strana_zac_c[i] = static_cast<int16_t>(strana_zac_c[i - 1] + 50);
    strana_zac_e[1] = 4;
    for (int i = 2; i <= kPocetStranE; ++i) strana_zac_e[i] = static_cast<int16_t>(strana_zac_e[i - 1] + 35);
}

void Statement::nastav_subor(const QString& cesta) {
    vykaz_cesta = cesta;
    vykaz_subor = QFileInfo(cesta).fileName();
    vykaz_adresar = cesta.left(cesta.size() - vykaz_subor.size());
}
