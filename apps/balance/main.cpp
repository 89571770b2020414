// kelporia-balance: plays the first level's economy headless, minute by minute, and logs every
// purchase until the fifth pier is bought. Takes the game's options (--data-dir, --seed, ...).
#include <string>
#include <vector>

#include "apps/kelporia/GameModules.h"
#include "engine/app/Application.h"

int main(int argc, char** argv) {
    std::vector<std::string> args{argc > 0 ? argv[0] : "kelporia-balance", "--headless"};
    bool fixedDt = false;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
        if (args.back().rfind("--fixed-dt", 0) == 0) fixedDt = true;
    }
    // One simulated minute a frame, as fast as the machine goes.
    if (!fixedDt) args.insert(args.begin() + 2, {"--fixed-dt", "0.02"});
    args.emplace_back("Balance");
    std::vector<char*> pointers;
    for (std::string& a : args) pointers.push_back(a.data());
    return Engine::Application::Main(static_cast<int>(pointers.size()), pointers.data(),
                                     &Orvane::Kelporia::RegisterGameModules);
}
