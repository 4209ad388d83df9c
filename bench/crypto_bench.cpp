// MD5 and AES-128/256 ECB throughput next to OpenSSL's EVP in the same run.
//
// Each case is named "<operation>_<size>/<implementation>"; after the run a summary prints,
// per operation and size, each of our implementations' time as a ratio to OpenSSL's
// (1.00 = as fast, 2.00 = twice as slow).

#include "BenchSummary.h"

#include "foundation/crypto/AES.h"
#include "foundation/crypto/Md5.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace velmio;

namespace {

const std::vector<char>& input(size_t size) {
    static std::map<size_t, std::vector<char>> cache;
    auto& data = cache[size];
    if (data.size() != size) {
        data.resize(size);
        std::mt19937 rng(42);
        for (char& c : data)
            c = static_cast<char>(rng());
    }
    return data;
}

const unsigned char benchKey[32] = {0x60, 0x3d, 0xeb, 0x10, 0x15, 0xca, 0x71, 0xbe, 0x2b, 0x73, 0xae,
                                    0xf0, 0x85, 0x7d, 0x77, 0x81, 0x1f, 0x35, 0x2c, 0x07, 0x3b, 0x61,
                                    0x08, 0xd7, 0x2d, 0x98, 0x10, 0xa3, 0x09, 0x14, 0xdf, 0xf4};

void md5Ours(benchmark::State& state, size_t size) {
    const auto& data = input(size);
    for (auto _ : state) {
        Md5 md5;
        md5.update(data.data(), data.size());
        md5.finish();
        benchmark::DoNotOptimize(md5.digest()[0]);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}

void md5OpenSsl(benchmark::State& state, size_t size) {
    const auto& data = input(size);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    unsigned char digest[16];
    for (auto _ : state) {
        unsigned int n = 0;
        EVP_DigestInit_ex(ctx, EVP_md5(), nullptr);
        EVP_DigestUpdate(ctx, data.data(), data.size());
        EVP_DigestFinal_ex(ctx, digest, &n);
        benchmark::DoNotOptimize(digest[0]);
    }
    EVP_MD_CTX_free(ctx);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}

void aesOurs(benchmark::State& state, int keyLength, size_t size, bool hardware) {
    if (AES::setUseHardware(hardware) != hardware) {
        state.SkipWithError("no AES instructions on this processor");
        return;
    }
    const auto& data = input(size);
    AES aes;
    aes.makeKey(benchKey, keyLength, 16);
    Array<char> out;
    for (auto _ : state) {
        aes.encrypt(data.data(), static_cast<int>(data.size()), &out);
        benchmark::DoNotOptimize(out.data[0]);
    }
    AES::setUseHardware(true);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}

void aesOpenSsl(benchmark::State& state, int keyLength, size_t size) {
    const auto& data = input(size);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, keyLength == 16 ? EVP_aes_128_ecb() : EVP_aes_256_ecb(), nullptr, benchKey, nullptr);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    std::vector<unsigned char> out(size + 16);
    for (auto _ : state) {
        int n = 0;
        EVP_EncryptUpdate(ctx, out.data(), &n, reinterpret_cast<const unsigned char*>(data.data()),
                          static_cast<int>(size));
        benchmark::DoNotOptimize(out[0]);
    }
    EVP_CIPHER_CTX_free(ctx);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}

void printSummary(const BenchSummary& summary) {
    std::printf("\nCPU: %s\n", BenchSummary::cpuModel().c_str());
    std::printf("%-24s %-18s %12s %10s\n", "case", "implementation", "MB/s", "vs OpenSSL");
    for (const auto& [group, impls] : summary.cases()) {
        auto reference = impls.find("openssl");
        size_t bytes = group.find("1MiB") != std::string::npos ? 1 << 20 : 64 << 10;
        for (const auto& [impl, fastest] : impls) {
            double mbps = static_cast<double>(bytes) / fastest->seconds / 1e6;
            if (reference == impls.end())
                std::printf("%-24s %-18s %12.0f %10s\n", group.c_str(), impl.c_str(), mbps, "-");
            else
                std::printf("%-24s %-18s %12.0f %9.2fx\n", group.c_str(), impl.c_str(), mbps,
                            fastest->seconds / reference->second->seconds);
        }
    }
}

void registerAll() {
    const std::pair<size_t, const char*> sizes[] = {{64 << 10, "64KiB"}, {1 << 20, "1MiB"}};
    for (const auto& [size, label] : sizes) {
        std::string md5 = std::string("md5_") + label;
        benchmark::RegisterBenchmark((md5 + "/velmio").c_str(), md5Ours, size);
        benchmark::RegisterBenchmark((md5 + "/openssl").c_str(), md5OpenSsl, size);
        for (int keyLength : {16, 32}) {
            std::string aes = "aes" + std::to_string(keyLength * 8) + "_ecb_" + label;
            benchmark::RegisterBenchmark((aes + "/velmio_hardware").c_str(), aesOurs, keyLength, size, true);
            benchmark::RegisterBenchmark((aes + "/velmio_portable").c_str(), aesOurs, keyLength, size, false);
            benchmark::RegisterBenchmark((aes + "/openssl").c_str(), aesOpenSsl, keyLength, size);
        }
    }
}

} // namespace

int main(int argc, char** argv) { return BenchSummary::run(argc, argv, registerAll, printSummary); }
