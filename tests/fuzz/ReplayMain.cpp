// Runs each file named on the command line once through the fuzz target this
// program is linked with, as the fuzzer would: the regression inputs, in the
// ordinary test build. A sanitizer finding ends the program with an error.

#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        const QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
        std::printf("%s: %lld bytes, no finding\n", argv[i], static_cast<long long>(bytes.size()));
    }
    return 0;
}
