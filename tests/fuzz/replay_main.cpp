// Replays inputs through a fuzzing harness without libFuzzer: every file
// named on the command line, and every file of every folder named there, is
// handed to LLVMFuzzerTestOneInput once. The normal build runs each harness
// this way over its corpus, so every input that was ever kept is checked
// again; a finding aborts the program as it would under libFuzzer.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

bool prehraj(const QString& cesta) {
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(cesta));
        return false;
    }
    const QByteArray b = f.readAll();
    std::fprintf(stderr, "%s\n", qPrintable(cesta));
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(b.constData()), static_cast<size_t>(b.size()));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int pocet = 0;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(arg).isDir()) {
            QStringList subory;
            QDirIterator it(arg, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) subory << it.next();
            subory.sort();
            for (const QString& s : subory) ok = prehraj(s) && ok, ++pocet;
        } else {
            ok = prehraj(arg) && ok;
            ++pocet;
        }
    }
    std::fprintf(stderr, "%d inputs replayed\n", pocet);
    // An empty corpus is a mistake of the build, not a pass.
    return ok && pocet > 0 ? 0 : 1;
}
