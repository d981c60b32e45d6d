// SPDX-License-Identifier: GPL-3.0-or-later
// Random numbers that are the same on every machine and build for the same seed.
#ifndef VAKKOOR_GAME_PUZZLE_RANDOM_H
#define VAKKOOR_GAME_PUZZLE_RANDOM_H

#include <cstddef>
#include <cstdint>
#include <utility>

namespace vakkoor {

// A 64-bit mixing generator; its whole definition is here, so its output never changes.
class PuzzleRandom {
  public:
    explicit PuzzleRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    // A number in 0..bound-1, every one equally likely; bound > 0.
    std::uint64_t below(std::uint64_t bound) {
        // Draws from the top of the range that bound does not divide evenly are thrown back.
        const std::uint64_t unusable = (0 - bound) % bound;
        std::uint64_t draw = next();
        while (draw < unusable) {
            draw = next();
        }
        return draw % bound;
    }

    // Puts the first count elements of items in a random order, each order equally likely.
    template <typename T>
    void shuffle(T* items, std::size_t count) {
        for (std::size_t i = count; i > 1; --i) {
            std::swap(items[i - 1], items[below(i)]);
        }
    }

  private:
    std::uint64_t state_;
};

}  // namespace vakkoor

#endif
