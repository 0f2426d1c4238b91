#include "platform/core/random.h"

namespace staffora {

double SeededRandom::next() {
    // 53 random bits give every double in [0, 1) its fair share and never 1.0.
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    double value = uniform(engine_);
    return value < 1.0 ? value : 0.0;
}

int pick_index(IRandom& random, int count) {
    const int index = static_cast<int>(random.next() * count);
    return index < count ? index : count - 1;
}

}  // namespace staffora
