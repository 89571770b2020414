// Writes the save benchmarks' root to a file: kelporia-save-bench-root FILE [RECORDS]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/SaveBenchRoot.h"
#include "engine/persistence/AtomicFile.h"
#include "engine/persistence/NrbfWriter.h"

// Exits with 2 on a wrong argument count, 1 when the write fails and 0 on success.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: kelporia-save-bench-root FILE [RECORDS]\n");
        return 2;
    }
    // The default of 1000 matches the count the save benchmarks use. atoi turns text without a
    // leading number into 0, which writes a root with no records.
    const int records = argc == 3 ? std::atoi(argv[2]) : 1000;
    const auto bytes = Engine::NrbfWriter().Write(Orvane::Bench::MakeSaveBenchRoot(records));
    const auto result = Engine::AtomicFile::Write(argv[1], bytes);
    if (!result.ok) {
        std::fprintf(stderr, "kelporia-save-bench-root: %s\n", result.error.c_str());
        return 1;
    }
    return 0;
}
