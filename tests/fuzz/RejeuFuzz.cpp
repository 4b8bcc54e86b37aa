// The replay of a fuzz target in `make test`: every file of the folders (or the files) given on the
// command line goes once through the target, in name order, without mutation, so that an input
// that once made a reader fail keeps being tried. A property that fails aborts the process and
// names the input; an input after which the process holds more memory than the limit fails too.
//
//   rejeu_<cible> [--memoire-max-mo N] <folder or file>...
//
// A folder that does not exist is skipped (a target may have no committed input yet), but a replay
// without a single input fails: it would check nothing.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace fs = std::filesystem;

namespace {

long MémoireMaximaleMo()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;  // kilobytes on Linux
}

}  // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);

    long limiteMo = 2048;
    std::vector<fs::path> entrées;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--memoire-max-mo" && i + 1 < argc) {
            limiteMo = std::atol(argv[++i]);
            continue;
        }
        std::error_code erreur;
        if (fs::is_directory(argument, erreur)) {
            for (const auto& f : fs::recursive_directory_iterator(argument))
                if (f.is_regular_file()) entrées.push_back(f.path());
        } else if (fs::is_regular_file(argument, erreur)) {
            entrées.push_back(argument);
        } else {
            std::printf("absent, passé : %s\n", argument.c_str());
        }
    }
    std::sort(entrées.begin(), entrées.end());
    if (entrées.empty()) {
        std::fprintf(stderr, "Aucune entrée à rejouer.\n");
        return 1;
    }

    const auto début = std::chrono::steady_clock::now();
    for (const fs::path& chemin : entrées) {
        std::ifstream fichier(chemin, std::ios::binary);
        const std::vector<char> octets((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
        if (!fichier.good() && !fichier.eof()) {
            std::fprintf(stderr, "Lecture impossible : %s\n", chemin.c_str());
            return 1;
        }
        // Named before the call: an abort inside the target leaves this line as the last one.
        std::fprintf(stderr, "rejeu : %s (%zu octets)\n", chemin.c_str(), octets.size());
        std::vector<std::uint8_t> copie(octets.begin(), octets.end());  // its own buffer, as libFuzzer gives
        LLVMFuzzerTestOneInput(copie.data(), copie.size());
        if (const long mo = MémoireMaximaleMo(); mo > limiteMo) {
            std::fprintf(stderr, "Mémoire : %ld Mo après %s (limite %ld Mo).\n", mo, chemin.c_str(), limiteMo);
            return 1;
        }
    }
    const auto durée = std::chrono::duration<double>(std::chrono::steady_clock::now() - début).count();
    std::printf("%zu entrées rejouées en %.2f s, mémoire maximale %ld Mo.\n", entrées.size(), durée,
                MémoireMaximaleMo());
    return 0;
}
