/*
 * Fills a Services table with pointers to its own members, valid only while this object lives.
 */
#include "platform/services.h"

HeadlessServices::HeadlessServices(const QString& folder, const QString& store_file)
    : store_(store_file), priecinok_(folder) {
    s_.spravy = &spravy_;
    s_.dialogy = &dialogy_;
    s_.store = &store_;
    s_.priecinok = &priecinok_;
    s_.datum = &datum_;
    s_.nahoda = &nahoda_;
    s_.pauza = &pauza_;
}
