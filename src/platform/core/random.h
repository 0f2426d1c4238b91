#pragma once
// A seedable uniform random source in [0, 1), handed to every rule that picks at random.
#include <cstdint>
#include <random>

namespace staffora {

class IRandom {
public:
    virtual ~IRandom() = default;
    // Restarts the sequence from a seed (start-up seeds it with the seconds since midnight).
    virtual void seed(std::uint32_t value) = 0;
    // The next value, uniform in [0, 1).
    virtual double next() = 0;
};

class SeededRandom final : public IRandom {
public:
    explicit SeededRandom(std::uint32_t value = 1) : engine_(value) {}
    void seed(std::uint32_t value) override { engine_.seed(value); }
    double next() override;

private:
    std::mt19937 engine_;
};

// The integer part of next() * count: a uniform pick of 0..count-1.
int pick_index(IRandom& random, int count);

}  // namespace staffora
