// Save and Load of a fresh profile, ours and, where mono is present, the .NET runtime's binary
// formatter on the same record.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataController.h"
#include "profile/PlayerDataSerializer.h"
#include "tests/interop/MonoInterop.h"

namespace stel {
namespace {

// One engine, data directory and store holding a fresh profile, for the whole run.
class FreshProfile {
public:
    static FreshProfile& Get() {
        // Built on the first call and kept until the program exits, so the benchmarks share one
        // record and whichever runs first pays for the setup.
        static FreshProfile profile;
        return profile;
    }
    PlayerDataController& store() { return *store_; }
    std::string folder() const { return folder_.string(); }
    ~FreshProfile() {
        // The error code overload reports a failed removal through ec instead of throwing out of a
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

private:
    // The process id in the folder's name keeps runs going on at the same time out of each other's
    // files.
    FreshProfile()
        : folder_(std::filesystem::temp_directory_path() / ("stelmark-bench-" + std::to_string(::getpid()))) {
        Debug::SetConsoleQuiet(true);
        std::filesystem::create_directories(folder_);
        // The data path is set before the store exists, so the store never starts out on another
        // folder.
        Application::SetPersistentDataPath(folder_.string());
        GameObject* catalogue = GameObject::Create("PlayerData");
        catalogue->AddComponent<PlayerData>()->LoadCatalogue();
        GameObject* object = GameObject::Create("PlayerDataController");
        // The object stays inactive until the catalogue and the list are assigned, so the
        // controller is not activated with either of them missing.
        object->SetActive(false);
        store_ = object->AddComponent<PlayerDataController>();
        store_->defaultPlayerDataObject = catalogue;
        store_->playerAwaterList.assign(4, nullptr);
        object->SetActive(true);
    }

    std::filesystem::path folder_;
    // Members are built in this order, so the engine exists before the constructor's body creates
    // its first GameObject.
    Engine engine_;
    PlayerDataController* store_ = nullptr;
};

// Save: the whole record to a temporary file, flushed to disk, renamed over the save file.
void BM_StoreSave(benchmark::State& state) {
    // Fetched outside the loop, so that building the profile is not timed.
    PlayerDataController& store = FreshProfile::Get().store();
    for (auto _ : state)
        store.Save();
}
BENCHMARK(BM_StoreSave)->Unit(benchmark::kMicrosecond);

void BM_StoreLoad(benchmark::State& state) {
    PlayerDataController& store = FreshProfile::Get().store();
    // Load needs a file to read, even when a filter runs this benchmark alone.
    store.Save();
    for (auto _ : state)
        store.Load();
}
BENCHMARK(BM_StoreLoad)->Unit(benchmark::kMicrosecond);

void BM_Serialize(benchmark::State& state) {
    const PlayerDataSerializeable& record = FreshProfile::Get().store().playerData;
    for (auto _ : state)
        benchmark::DoNotOptimize(PlayerDataSerializer::Serialize(record));
}
BENCHMARK(BM_Serialize)->Unit(benchmark::kMicrosecond);

void BM_Deserialize(benchmark::State& state) {
    // Serialized once before the loop, so only decoding is timed; the size of this input is
    // reported as a counter.
    const std::vector<uint8_t> bytes =
        PlayerDataSerializer::Serialize(FreshProfile::Get().store().playerData);
    state.counters["bytes"] = static_cast<double>(bytes.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(PlayerDataSerializer::Deserialize(bytes));
}
BENCHMARK(BM_Deserialize)->Unit(benchmark::kMicrosecond);

// Mean wall time of one call in microseconds, the loop's own overhead included: 2000 calls in 50
// ms give 50000 / 2000 = 25. The count must be above zero.
double MicrosecondsPer(int count, const auto& operation) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i)
        operation();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
           count;
}

// The runtime's formatter writes with a plain file create and no flush to disk, so ours is timed
// the same way here beside it: serialize and write, read and deserialize; then both codecs alone,
// in memory.
void BM_AgainstTheRuntime(benchmark::State& state) {
    // The same count goes to the runtime's program below, so both sides are asked for equally many
    // repetitions.
    constexpr int kCount = 2000;
    FreshProfile& profile = FreshProfile::Get();
    // Writes the save file whose path is handed to the runtime's program.
    profile.store().Save();
    const std::string saved = profile.store().SavePath();
    // A separate file, so the plain writes below leave the real save file alone.
    const std::string scratch = profile.folder() + "/plain.Gd";
    // Built before the timed loop. An empty path marks that mono is absent and is tested below.
    const std::string exe =
        test::HaveMono() ? test::BuildInteropProgram(STELMARK_SOURCE_DIR, profile.folder()) : "";
    for (auto _ : state) {
        const double save = MicrosecondsPer(kCount, [&] {
            const auto bytes = PlayerDataSerializer::Serialize(profile.store().playerData);
            // The stream is a temporary, destroyed at the end of this statement, so closing the
            // file falls within the measured time.
            std::ofstream(scratch, std::ios::binary | std::ios::trunc)
                .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        });
        // Reads the file left by the last save above, so this measurement has to come second.
        const double load = MicrosecondsPer(kCount, [&] {
            std::ifstream in(scratch, std::ios::binary);
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                             std::istreambuf_iterator<char>()};
            benchmark::DoNotOptimize(PlayerDataSerializer::Deserialize(bytes));
        });
        // Encoded outside the timers, as the fixed input for the deserialize measurement.
        const auto bytes = PlayerDataSerializer::Serialize(profile.store().playerData);
        const double serialize = MicrosecondsPer(kCount, [&] {
            benchmark::DoNotOptimize(PlayerDataSerializer::Serialize(profile.store().playerData));
        });
        const double deserialize = MicrosecondsPer(
            kCount, [&] { benchmark::DoNotOptimize(PlayerDataSerializer::Deserialize(bytes)); });
        state.counters["ours_save_us"] = save;
        state.counters["ours_load_us"] = load;
        state.counters["ours_serialize_us"] = serialize;
        state.counters["ours_deserialize_us"] = deserialize;
        // Our own counters are already set, so without mono they are still reported, with a label
        // in place of the runtime's figures.
        if (exe.empty()) {
            state.SetLabel("mono not present: no runtime figures");
            continue;
        }
        const test::CommandResult run =
            test::RunInterop(exe, "bench " + test::Quoted(saved) + " " + std::to_string(kCount), 600);
        double runtimeSave = 0, runtimeLoad = 0, runtimeSerialize = 0, runtimeDeserialize = 0;
        // The output counts only if the program succeeded and all four numbers were read; a
        // partial match would leave zeros that turn into false ratios.
        if (run.status != 0 ||
            std::sscanf(run.output.c_str(), "save_us %lf load_us %lf serialize_us %lf deserialize_us %lf",
                        &runtimeSave, &runtimeLoad, &runtimeSerialize, &runtimeDeserialize) != 4) {
            state.SkipWithError("the runtime's benchmark failed");
            break;
        }
        state.counters["runtime_save_us"] = runtimeSave;
        state.counters["runtime_load_us"] = runtimeLoad;
        state.counters["runtime_serialize_us"] = runtimeSerialize;
        state.counters["runtime_deserialize_us"] = runtimeDeserialize;
        // With 50 us for the runtime and 25 us for ours the ratio is 2; below 1 the runtime is the
        // faster.
        state.counters["save_ratio"] = runtimeSave / save;  // how many times slower the runtime is
        state.counters["load_ratio"] = runtimeLoad / load;
        state.counters["serialize_ratio"] = runtimeSerialize / serialize;
        state.counters["deserialize_ratio"] = runtimeDeserialize / deserialize;
    }
}
// One iteration is enough, as the body repeats each operation kCount times itself. The benchmark's
// own time spans all the measurements together, the runtime's program included, so the figures to
// read are the counters.
BENCHMARK(BM_AgainstTheRuntime)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stel
