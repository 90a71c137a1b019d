// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for a mail program: writes each argument it received on its own line (as
// percent-encoded UTF-8, so line breaks inside arguments stay visible) into the file named by
// the environment variable ZELTA_FAKE_MAIL_OUT.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[])
{
    const char* outPath = std::getenv("ZELTA_FAKE_MAIL_OUT");
    if (!outPath)
        return 2;
    const std::string partial = std::string(outPath) + ".part";
    FILE* out = std::fopen(partial.c_str(), "wb");
    if (!out)
        return 3;
    for (int i = 1; i < argc; ++i) {
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(argv[i]); *p; ++p) {
            if (*p < 0x21 || *p == '%' || *p > 0x7e)
                std::fprintf(out, "%%%02X", *p);
            else
                std::fputc(*p, out);
        }
        std::fputc('\n', out);
    }
    std::fclose(out);
    // Renamed into place so the test never reads a half-written file.
    return std::rename(partial.c_str(), outPath) == 0 ? 0 : 4;
}
