// SPDX-License-Identifier: GPL-3.0-or-later
// The band count itself, included twice by band_search.cpp, each time in a namespace of its own:
// once for every x86-64 processor and once built for those with AVX2 and BMI2. So it has no
// include guard and includes nothing; band_search.cpp includes what it needs first.
//
// Terms
//   band      three rows of the board, 0..2 from the top; a stack is three columns, 0..2 from
//             the left. Band b and stack s share the group 3 * b + s.
//   word      the cells of one band that may still take one digit: word[3 * d + b] for digit
//             d (0..8) and band b. Every search state is 27 words and three sets of open cells.
//   segment   where a row of a band meets a group: three cells. A band has nine.
//   placing   one way to put a digit once in each of the three rows and the three groups of a
//             band (or the three bands and three columns of a stack): six in all, placings[k].
//   settle    put a digit in a cell for good: the cell leaves every other digit's word and the
//             digit leaves the cell's row, column and group.
//   narrow    keep only the cells of a word that some placing still uses.
//   dirty     bit i: word i changed and must be narrowed again.
//   crowded   the open cells that have three digits or more; the search splits elsewhere first.
//
// A band's word, bit 9 * r + c for row r and column c of the band:
//
//           stack 0    stack 1    stack 2
//   row 0   0  1  2 |  3  4  5 |  6  7  8
//   row 1   9 10 11 | 12 13 14 | 15 16 17
//   row 2  18 19 20 | 21 22 23 | 24 25 26
//
// A band's segments, bit 3 * r + g for row r and group g of the band (or for band r and column g
// of a stack's 3 x 3 block):
//
//           g0 g1 g2
//   row 0    0  1  2
//   row 1    3  4  5
//   row 2    6  7  8
//
// A digit's columns in the three bands as the stacks' blocks, bit 9 * s + 3 * b + j for column
// 3 * s + j of band b; each stack's nine bits are a block of segments as above:
//
//   stack 0: bits 0..8     b0: 0 1 2   b1: 3 4 5   b2: 6 7 8
//   stack 1: bits 9..17    b0: 9 ...
//   stack 2: bits 18..26
//
// The columns a stack drops, in their places among the three bands side by side: bit
// 9 * b + 3 * s + j for column 3 * s + j of band b, and bit 27 + b when band b loses one.

constexpr std::uint32_t rowOfBand = 0x1FF;
constexpr std::uint32_t columnOfBand = 1u | 1u << 9 | 1u << 18;
constexpr std::uint32_t groupOfBand = 7u | 7u << 9 | 7u << 18;

// The six ways to place a digit once in each of three rows and three groups of a band, or in
// each of three bands and three columns of a stack: placings[k][r] is the group of row r.
constexpr int placings[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};

struct BandTables {
    // For row r of a band and its nine cells (bits 0..8): the groups in which they have
    // candidates, as the segments 3 * r .. 3 * r + 2, and the row's cell when it has one, else 0,
    // in its place in the band. In their places, the three rows' entries are simply or'ed.
    std::uint32_t segmentsOfRow[3][512];
    std::uint32_t aloneInRow[3][512];
    // For band b and the columns (bits 0..8) where a digit may go in it: the same columns with
    // each stack's 3 x 3 block of bands and columns as nine bits, bit 9 * s + 3 * b + j for
    // column 3 * s + j. In their places, the three bands' entries are simply or'ed.
    std::uint32_t stacksOfColumns[3][512];
    // For the segments of a 3 x 3 block where a digit may go (bit 3 * r + g for row r and
    // group g of a band, or for band r and column g of a stack): the placings left (bit k for
    // placings[k]) and the segments that all of them use.
    std::uint8_t placingsIn[512];
    std::uint16_t segmentsSure[512];
    // For stack s and its block: the columns that no placing uses, all of them when none is
    // left, in their places among the three bands side by side (bit 9 * b + 3 * s + j for
    // column 3 * s + j of band b), and bit 27 + b when band b loses one. In their places, the
    // three stacks' entries are simply or'ed.
    std::uint32_t columnsDropped[3][512];
    // The same for a band, as the cells of the segments used.
    std::uint32_t cellsKept[512];
    // The cells of a band that each placing uses.
    std::uint32_t cellsOfPlacing[6];
    // The other cells of a cell's row and group within its band.
    std::uint32_t peersInBand[bandCells];
};

constexpr BandTables makeBandTables() {
    BandTables t{};
    for (int row = 0; row < 512; ++row) {
        for (int r = 0; r < 3; ++r) {
            t.aloneInRow[r][row] = static_cast<std::uint32_t>((row & (row - 1)) == 0 ? row : 0)
                                   << (9 * r);
            for (int s = 0; s < 3; ++s) {
                t.stacksOfColumns[r][row] |= static_cast<std::uint32_t>(row >> (3 * s) & 7)
                                             << (9 * s + 3 * r);
            }
            for (int g = 0; g < 3; ++g) {
                if ((row >> (3 * g) & 7) != 0) {
                    t.segmentsOfRow[r][row] |= 1u << (3 * r + g);
                }
            }
        }
    }
    std::uint32_t segmentsOfPlacing[6] = {};
    for (int k = 0; k < 6; ++k) {
        for (int r = 0; r < 3; ++r) {
            segmentsOfPlacing[k] |= 1u << (3 * r + placings[k][r]);
            t.cellsOfPlacing[k] |= 7u << (9 * r + 3 * placings[k][r]);
        }
    }
    for (int segments = 0; segments < 512; ++segments) {
        for (int k = 0; k < 6; ++k) {
            const std::uint32_t used = segmentsOfPlacing[k];
            if ((segments & used) != used) {
                continue;
            }
            t.segmentsSure[segments] = static_cast<std::uint16_t>(
                t.placingsIn[segments] == 0 ? used : t.segmentsSure[segments] & used);
            t.placingsIn[segments] = static_cast<std::uint8_t>(t.placingsIn[segments] | 1u << k);
            for (int r = 0; r < 3; ++r) {
                t.cellsKept[segments] |= 7u << (9 * r + 3 * placings[k][r]);
            }
        }
        for (int s = 0; s < 3; ++s) {
            for (int r = 0; r < 3; ++r) {
                for (int g = 0; g < 3; ++g) {
                    const std::uint32_t cells = 7u << (9 * r + 3 * g);
                    if ((segments >> (3 * r + g) & 1) != 0 &&
                        (t.cellsKept[segments] & cells) == 0) {
                        t.columnsDropped[s][segments] |= 1u << (9 * r + 3 * s + g) | 1u << (27 + r);
                    }
                }
            }
        }
    }
    for (int p = 0; p < bandCells; ++p) {
        const std::uint32_t row = rowOfBand << (9 * (p / 9));
        const std::uint32_t group = groupOfBand << (3 * (p % 9 / 3));
        t.peersInBand[p] = (row | group) & ~(1u << p);
    }
    return t;
}

constexpr BandTables bandTables = makeBandTables();

std::uint32_t segmentsOf(std::uint32_t cells) {
    return bandTables.segmentsOfRow[0][cells & rowOfBand] |
           bandTables.segmentsOfRow[1][cells >> 9 & rowOfBand] |
           bandTables.segmentsOfRow[2][cells >> 18];
}

// The columns (bits 0..8) with at least one cell in a band's word.
std::uint32_t columnsOf(std::uint32_t cells) {
    return (cells | cells >> 9 | cells >> 18) & rowOfBand;
}

// The columns where a digit may go in the three bands, each in bits 0..8, as the stacks' 3 x 3
// blocks of bands and columns: bit 9 * s + 3 * b + j for column 3 * s + j of band b.
std::uint32_t stacksOf(const std::uint32_t (&columns)[3]) {
    return bandTables.stacksOfColumns[0][columns[0]] | bandTables.stacksOfColumns[1][columns[1]] |
           bandTables.stacksOfColumns[2][columns[2]];
}

// The same from the digit's words in the three bands.
std::uint32_t stacksOfWords(const std::uint32_t* words) {
    const std::uint32_t columns[3] = {columnsOf(words[0]), columnsOf(words[1]),
                                      columnsOf(words[2])};
    return stacksOf(columns);
}

// The cells alone in their row of a band's word.
std::uint32_t lonelyInRows(std::uint32_t cells) {
    return bandTables.aloneInRow[0][cells & rowOfBand] |
           bandTables.aloneInRow[1][cells >> 9 & rowOfBand] | bandTables.aloneInRow[2][cells >> 18];
}

// The two other bands of band b, in turn, read from two bits each of a constant: without the
// division that % 3 costs or a branch that guesses the band.
constexpr int bandAfter(int b) {
    return 0x09 >> (2 * b) & 3;
}
constexpr int bandBefore(int b) {
    return 0x12 >> (2 * b) & 3;
}

// The band and the digit (0..8) of each word, and the same digit's words in the two other
// bands, looked up where a division would be counted.
struct WordIndex {
    std::uint8_t bandOf[27];
    std::uint8_t digitOf[27];
    std::uint8_t inBandAfter[27];
    std::uint8_t inBandBefore[27];
};

constexpr WordIndex makeWordIndex() {
    WordIndex index{};
    for (int i = 0; i < 27; ++i) {
        index.bandOf[i] = static_cast<std::uint8_t>(i % 3);
        index.digitOf[i] = static_cast<std::uint8_t>(i / 3);
        index.inBandAfter[i] = static_cast<std::uint8_t>(i - i % 3 + bandAfter(i % 3));
        index.inBandBefore[i] = static_cast<std::uint8_t>(i - i % 3 + bandBefore(i % 3));
    }
    return index;
}

constexpr WordIndex wordIndex = makeWordIndex();

std::uint32_t spreadOverRows(std::uint32_t columns) {
    return columns * columnOfBand;
}

class BandSearch {
  public:
    BandSearch(int limit, Filling& first) : limit_(limit), first_(first) {}

    int run(BandCandidates grid) {
        std::uint32_t crowded[3];
        if (propagate(grid, allWords, crowded)) {
            descend(grid, crowded);
        }
        return found_;
    }

  private:
    static constexpr std::uint32_t allWords = (1u << 27) - 1;

    // Clears bits off word i; marks it to be narrowed again when that changed it. Without a
    // branch: whether a word changes is what a processor guesses worst.
    static void clearBits(BandCandidates& grid, int i, std::uint32_t bits, std::uint32_t& dirty) {
        dirty |= static_cast<std::uint32_t>((grid.word[i] & bits) != 0) << i;
        grid.word[i] &= ~bits;
    }

    // Puts digit d in the cells of band b alone in their rows of its word just narrowed: no
    // other digit may take them, nor d the other cells of their columns. The narrowing left no
    // other cell of their groups, and the word, left as it was, needs no narrowing again.
    static void settle(BandCandidates& grid, int d, int b, std::uint32_t cells,
                       std::uint32_t& dirty) {
        const int own = 3 * d + b;
        const std::uint32_t mine = grid.word[own];
        // One word after another, unrolled: in a loop over vectors, the processor would wait for
        // the words just stored one by one to reach its cache before loading them together.
        // The band's first word, hidden from the optimizer: the nine words are then fixed offsets
        // from one register, where GCC would otherwise keep nine addresses and spill them.
        std::uint32_t* band = grid.word + b;
        asm("" : "+r"(band));
        std::uint32_t hits = 0;
#pragma GCC unroll 9
        for (int e = 0; e < 9; ++e) {
            hits |= static_cast<std::uint32_t>((band[3 * e] & cells) != 0) << (3 * e);
            band[3 * e] &= ~cells;
        }
        dirty |= (hits & ~(1u << 3 * d)) << b;
        grid.word[own] = mine;
        const std::uint32_t columns = spreadOverRows(columnsOf(cells));
        clearBits(grid, wordIndex.inBandAfter[own], columns, dirty);
        clearBits(grid, wordIndex.inBandBefore[own], columns, dirty);
        grid.open[b] &= ~cells;
    }

    // Puts digit d in the cell bit of band b, which d may take and no other digit may any more.
    static void settleAlone(BandCandidates& grid, int d, int b, std::uint32_t bit,
                            std::uint32_t& dirty) {
        const int p = lowestBit(bit);
        const int own = 3 * d + b;
        const std::uint32_t mine = grid.word[own];
        const std::uint32_t peers = bandTables.peersInBand[p];
        grid.word[own] = mine & ~peers;
        dirty |= static_cast<std::uint32_t>((mine & peers) != 0) << own;
        const std::uint32_t column = columnOfBand << (p % 9);
        clearBits(grid, wordIndex.inBandAfter[own], column, dirty);
        clearBits(grid, wordIndex.inBandBefore[own], column, dirty);
        grid.open[b] &= ~bit;
    }

    // Keeps the cells of word i that some placing of its digit in the band's rows and groups
    // uses; false when no placing is left.
    static bool narrowWord(BandCandidates& grid, int i) {
        const std::uint32_t kept = grid.word[i] & bandTables.cellsKept[segmentsOf(grid.word[i])];
        grid.word[i] = kept;
        return kept != 0;
    }

    // Settles each open cell with one digit left, then narrows the columns of the digits whose
    // words changed; false when an open cell has no digit. The cells with three digits or more
    // go to crowded: when nothing is dirty after, the search branches on the words counted here.
    // All three bands are counted alike: which of them changed is a guess the processor misses
    // more than the count costs.
    static bool singles(BandCandidates& grid, std::uint32_t changed, std::uint32_t& dirty,
                        std::uint32_t (&crowded)[3]) {
        std::uint32_t once[3] = {};
        std::uint32_t twice[3] = {};
        std::uint32_t thrice[3] = {};
        for (int d = 0; d < 9; ++d) {
            for (int b = 0; b < 3; ++b) {
                thrice[b] |= twice[b] & grid.word[3 * d + b];
                twice[b] |= once[b] & grid.word[3 * d + b];
                once[b] |= grid.word[3 * d + b];
            }
        }
        if (((grid.open[0] & ~once[0]) | (grid.open[1] & ~once[1]) | (grid.open[2] & ~once[2])) !=
            0) {
            return false;
        }
        for (int b = 0; b < 3; ++b) {
            crowded[b] = thrice[b];
        }
        const std::uint32_t lone[3] = {grid.open[0] & ~twice[0], grid.open[1] & ~twice[1],
                                       grid.open[2] & ~twice[2]};
        if ((lone[0] | lone[1] | lone[2]) != 0) {
            for (int b = 0; b < 3; ++b) {
                for (std::uint32_t rest = lone[b]; rest != 0; rest &= rest - 1) {
                    const std::uint32_t bit = rest & (0u - rest);
                    int digit = 0;
                    for (int d = 1; d < 9; ++d) {
                        digit += d * static_cast<int>((grid.word[3 * d + b] & bit) != 0);
                    }
                    // A single settled just before may have taken this cell's one digit; the
                    // cell, left open without one, then ends the search at the next look.
                    if ((grid.word[3 * digit + b] & bit) != 0) {
                        settleAlone(grid, digit, b, bit, dirty);
                    }
                }
            }
        }
        constexpr std::uint32_t firstWordOfDigits = 0111111111;
        for (std::uint32_t digits = (changed | changed >> 1 | changed >> 2) & firstWordOfDigits;
             digits != 0; digits &= digits - 1) {
            narrowColumns(grid, wordIndex.digitOf[lowestBit(digits)], dirty);
        }
        return true;
    }

    // Keeps the columns of digit d's words that some placing of it once in every column and
    // group of a stack uses. A stack without a placing loses all its columns, which leaves the
    // words no placing in their bands, found when they are narrowed. A cell left alone in its
    // column is not looked for: the looking costs more than the splits it saves.
    static void narrowColumns(BandCandidates& grid, int d, std::uint32_t& dirty) {
        const std::uint32_t* words = grid.word + 3 * d;
        const std::uint32_t columns[3] = {columnsOf(words[0]), columnsOf(words[1]),
                                          columnsOf(words[2])};
        const std::uint32_t stacks = stacksOf(columns);
        const std::uint32_t dropped = bandTables.columnsDropped[0][stacks & 0x1FF] |
                                      bandTables.columnsDropped[1][stacks >> 9 & 0x1FF] |
                                      bandTables.columnsDropped[2][stacks >> 18];
        dirty |= (dropped >> bandCells) << (3 * d);
        for (int b = 0; b < 3; ++b) {
            grid.word[3 * d + b] &= ~spreadOverRows(dropped >> (9 * b) & rowOfBand);
        }
    }

    // Narrows the dirty words and settles the cells left alone in their rows, then looks for
    // singles where the words changed, until nothing is dirty; false when the grid has no
    // filling. The cells with three digits or more then go to crowded.
    static bool propagate(BandCandidates& grid, std::uint32_t dirty, std::uint32_t (&crowded)[3]) {
        std::uint32_t lonely[27];
        do {
            std::uint32_t changed = 0;
            while (dirty != 0) {
                changed |= dirty;
                // The lone cells are noted and settled after the pass: whether a word has one is
                // a guess the processor misses, where a loop over the words that have one is not.
                std::uint32_t settling = 0;
                do {
                    const int i = lowestBit(dirty);
                    dirty &= dirty - 1;
                    if (!narrowWord(grid, i)) {
                        return false;
                    }
                    lonely[i] = lonelyInRows(grid.word[i]) & grid.open[wordIndex.bandOf[i]];
                    settling |= static_cast<std::uint32_t>(lonely[i] != 0) << i;
                } while (dirty != 0);
                for (; settling != 0; settling &= settling - 1) {
                    // A cell that an earlier settling took from the word has left its row empty,
                    // which narrowing the word again finds; so the word keeps only lone cells
                    // still open. Alone in their rows of a word that keeps only its placings,
                    // the cells have no other cell in their groups.
                    const int i = lowestBit(settling);
                    const int b = wordIndex.bandOf[i];
                    const std::uint32_t cells = lonely[i] & grid.word[i];
                    settle(grid, wordIndex.digitOf[i], b, cells, dirty);
                }
            }
            if (!singles(grid, changed, dirty, crowded)) {
                return false;
            }
        } while (dirty != 0);
        return true;
    }

    // The cells of the three bands side by side, bit 27 * b + p for cell p of band b: the index
    // of the cell on the board.
    static CellBits boardCells(const std::uint32_t (&cells)[3]) {
        return cells[0] | CellBits{cells[1]} << bandCells | CellBits{cells[2]} << (2 * bandCells);
    }

    // The open cell to branch on: one with two digits left if there is one, else one with the
    // fewest, whose count goes to digits. Returns false when no cell is open.
    static bool branchCell(const BandCandidates& grid, const std::uint32_t (&crowded)[3], int& band,
                           std::uint32_t& bit, int& digits) {
        const std::uint32_t pairs[3] = {grid.open[0] & ~crowded[0], grid.open[1] & ~crowded[1],
                                        grid.open[2] & ~crowded[2]};
        CellBits rest = boardCells(pairs);
        if (rest != 0) {
            // The open peers seen, then the cell counted down so that the first of equals wins:
            // the best is the largest key, kept without a branch, in one loop over the board.
            const CellBits open = boardCells(grid.open);
            int best = -1;
            for (; rest != 0; rest &= rest - 1) {
                // The half with the lowest cell chosen without a branch, unlike lowestCell.
                const auto low = static_cast<std::uint64_t>(rest);
                const bool inHigh = low == 0;
                const int cell =
                    64 * static_cast<int>(inHigh) +
                    __builtin_ctzll(inHigh ? static_cast<std::uint64_t>(rest >> 64) : low);
                best =
                    std::max(best, cellCount(open & cellGeometry.peers[cell]) << 7 | (127 - cell));
            }
            const int cell = 127 - (best & 127);
            band = cell / bandCells;
            bit = 1u << (cell - bandCells * band);
            digits = 2;
            return true;
        }
        int fewest = 10;
        for (int b = 0; b < 3; ++b) {
            for (std::uint32_t left = grid.open[b]; left != 0; left &= left - 1) {
                const std::uint32_t cell = left & (0u - left);
                int options = 0;
                for (int i = b; i < 27; i += 3) {
                    options += (grid.word[i] & cell) != 0;
                }
                if (options < fewest) {
                    fewest = options;
                    band = b;
                    bit = cell;
                }
            }
        }
        digits = fewest;
        return fewest < 10;
    }

    void record(const BandCandidates& grid) {
        if (found_ == 0) {
            for (int i = 0; i < 27; ++i) {
                for (std::uint32_t rest = grid.word[i]; rest != 0; rest &= rest - 1) {
                    first_[bandCells * (i % 3) + lowestBit(rest)] =
                        static_cast<std::uint8_t>(i / 3 + 1);
                }
            }
        }
        ++found_;
    }

    // Adds up nine 9-bit sets: the bits set in at least one, two, three and four of them.
    struct Tally {
        std::uint32_t once = 0;
        std::uint32_t twice = 0;
        std::uint32_t thrice = 0;
        std::uint32_t four = 0;
        void add(std::uint32_t bits) {
            four |= thrice & bits;
            thrice |= twice & bits;
            twice |= once & bits;
            once |= bits;
        }
    };

    // Three cells of a row in one group (a segment), or of a column in one group, hold three
    // digits. Where only three digits may go, each goes there and leaves the rest of that row,
    // column and group; where three digits surely go, no other digit may. False when fewer
    // than three digits may go, or more than three surely go.
    static bool triads(BandCandidates& grid, std::uint32_t& dirty) {
        for (int b = 0; b < 3; ++b) {
            std::uint32_t segments[9];
            std::uint32_t columns[9];
            std::uint32_t sureSegments[9];
            std::uint32_t sureColumns[9];
            Tally inSegment;
            Tally inColumn;
            Tally sureInSegment;
            Tally sureInColumn;
            for (int d = 0; d < 9; ++d) {
                segments[d] = segmentsOf(grid.word[3 * d + b]);
                columns[d] = columnsOf(grid.word[3 * d + b]);
                sureSegments[d] = bandTables.segmentsSure[segments[d]];
                sureColumns[d] = 0;
                const std::uint32_t stacks = stacksOfWords(grid.word + 3 * d);
                for (int stack = 0; stack < 3; ++stack) {
                    const std::uint32_t sure =
                        bandTables.segmentsSure[stacks >> (9 * stack) & 0x1FF];
                    sureColumns[d] |= (sure >> (3 * b) & 7) << (3 * stack);
                }
                inSegment.add(segments[d]);
                inColumn.add(columns[d]);
                sureInSegment.add(sureSegments[d]);
                sureInColumn.add(sureColumns[d]);
            }
            if ((~inSegment.thrice & 0x1FF) != 0 || (~inColumn.thrice & 0x1FF) != 0 ||
                sureInSegment.four != 0 || sureInColumn.four != 0) {
                return false;
            }
            const std::uint32_t segmentsOfThree = inSegment.thrice & ~inSegment.four;
            const std::uint32_t columnsOfThree = inColumn.thrice & ~inColumn.four;
            const std::uint32_t segmentsFull = sureInSegment.thrice;
            const std::uint32_t columnsFull = sureInColumn.thrice;
            for (int d = 0; d < 9; ++d) {
                std::uint32_t out = 0;
                for (std::uint32_t rest = segments[d] & segmentsOfThree; rest != 0;
                     rest &= rest - 1) {
                    const int seg = lowestBit(rest);
                    const std::uint32_t segment = 7u << (9 * (seg / 3) + 3 * (seg % 3));
                    out |= ((rowOfBand << (9 * (seg / 3))) | (groupOfBand << (3 * (seg % 3)))) &
                           ~segment;
                }
                for (std::uint32_t rest = segmentsFull & ~sureSegments[d]; rest != 0;
                     rest &= rest - 1) {
                    const int seg = lowestBit(rest);
                    out |= 7u << (9 * (seg / 3) + 3 * (seg % 3));
                }
                for (std::uint32_t rest = columns[d] & columnsOfThree; rest != 0;
                     rest &= rest - 1) {
                    const int c = lowestBit(rest);
                    const std::uint32_t column = columnOfBand << c;
                    out |= (groupOfBand << (3 * (c / 3))) & ~column;
                    clearBits(grid, 3 * d + bandAfter(b), column, dirty);
                    clearBits(grid, 3 * d + bandBefore(b), column, dirty);
                }
                out |= spreadOverRows(columnsFull & ~sureColumns[d]);
                clearBits(grid, 3 * d + b, out, dirty);
            }
        }
        return true;
    }

    // A digit's placings left in one band or stack.
    struct PlacingChoice {
        bool inStack = false;
        int digit = 0;
        int unit = 0;           // the band or the stack
        unsigned placings = 0;  // bit k for placings[k]
    };

    // The placings of digit d in stack s: those that give each band a column of the stack where
    // d may still go.
    static unsigned placingsInStack(const BandCandidates& grid, int d, int s) {
        return bandTables.placingsIn[stacksOfWords(grid.word + 3 * d) >> (9 * s) & 0x1FF];
    }

    // Of the bands and stacks not yet settled, the one whose digits have the fewest placings
    // in all, and in it the digit with the fewest, two or more: a split that cuts a sparse
    // board where no cell has two digits. False when every band and stack is settled.
    static bool branchPlacing(const BandCandidates& grid, PlacingChoice& choice) {
        constexpr int settled = 9;  // one placing for each digit
        int fewestInAll = 6 * 9 + 1;
        for (const bool inStack : {false, true}) {
            for (int unit = 0; unit < 3; ++unit) {
                unsigned placingsOf[9];
                int inAll = 0;
                for (int d = 0; d < 9; ++d) {
                    placingsOf[d] =
                        inStack ? placingsInStack(grid, d, unit)
                                : bandTables.placingsIn[segmentsOf(grid.word[3 * d + unit])];
                    inAll += bitCount(placingsOf[d]);
                }
                if (inAll == settled || inAll >= fewestInAll) {
                    continue;
                }
                fewestInAll = inAll;
                int fewest = 7;
                for (int d = 0; d < 9; ++d) {
                    const int count = bitCount(placingsOf[d]);
                    if (count >= 2 && count < fewest) {
                        fewest = count;
                        choice = {inStack, d, unit, placingsOf[d]};
                    }
                }
            }
        }
        return fewestInAll <= 6 * 9;
    }

    // Searches on with the digit of choice kept to placings[k] in its band or stack.
    void tryPlacing(const BandCandidates& grid, const PlacingChoice& choice, int k) {
        BandCandidates child = grid;
        std::uint32_t dirty = 0;
        const int d = choice.digit;
        if (choice.inStack) {
            const std::uint32_t stack = 7u << (3 * choice.unit);
            for (int b = 0; b < 3; ++b) {
                const std::uint32_t column = 1u << (3 * choice.unit + placings[k][b]);
                clearBits(child, 3 * d + b, spreadOverRows(stack & ~column), dirty);
            }
        } else {
            clearBits(child, 3 * d + choice.unit, wholeBand & ~bandTables.cellsOfPlacing[k], dirty);
        }
        std::uint32_t crowded[3];
        if (propagate(child, dirty, crowded)) {
            descend(child, crowded);
        }
    }

    static int openCells(const BandCandidates& grid) {
        return bitCount(grid.open[0]) + bitCount(grid.open[1]) + bitCount(grid.open[2]);
    }

    // Searches on from grid, which the last split settles in place, with its cells of three
    // digits or more.
    void descend(BandCandidates& grid, const std::uint32_t (&crowded)[3]) {
        int b = 0;
        std::uint32_t bit = 0;
        int digits = 0;
        if (!branchCell(grid, crowded, b, bit, digits)) {
            record(grid);
            return;
        }
        // On a sparse board, or where no cell has two digits, the triads often end a search that
        // branching would spread wide; elsewhere they cost more than they save.
        constexpr int openCellsOfASparseBoard = 58;
        const bool sparse = openCells(grid) >= openCellsOfASparseBoard;
        if (digits > 2 || sparse) {
            BandCandidates narrower = grid;
            std::uint32_t dirty = 0;
            if (!triads(narrower, dirty)) {
                return;
            }
            if (dirty != 0) {
                std::uint32_t narrowerCrowded[3];
                if (propagate(narrower, dirty, narrowerCrowded)) {
                    descend(narrower, narrowerCrowded);
                }
                return;
            }
        }
        // A digit's placings split better than a cell of four digits or more, and than a cell
        // of three only on a sparse board. Where every cell has four digits or more, some band or
        // stack is unsettled: once the triads pass, settled ones leave a cell three at most.
        PlacingChoice choice;
        if ((digits > 3 || (digits == 3 && sparse)) && branchPlacing(grid, choice)) {
            for (unsigned rest = choice.placings; rest != 0 && found_ < limit_; rest &= rest - 1) {
                tryPlacing(grid, choice, lowestBit(rest));
            }
            return;
        }
        // The cell's digits are gathered first: which digit the cell holds is a guess the
        // processor misses.
        int digitsOfCell[9];
        int count = 0;
        std::uint32_t words = 0;
        for (int d = 0; d < 9; ++d) {
            const bool holds = (grid.word[3 * d + b] & bit) != 0;
            digitsOfCell[count] = d;
            count += static_cast<int>(holds);
            words |= static_cast<std::uint32_t>(holds) << (3 * d + b);
        }
        for (int k = 0; k + 1 < count && found_ < limit_; ++k) {
            BandCandidates child = grid;
            tryDigit(child, digitsOfCell[k], b, bit, words);
        }
        if (found_ < limit_) {
            tryDigit(grid, digitsOfCell[count - 1], b, bit, words);
        }
    }

    // Searches on with digit d settled in the cell bit of band b of grid, whose digits' words
    // are the words given: only they lose the cell, not all nine of the band.
    void tryDigit(BandCandidates& grid, int d, int b, std::uint32_t bit, std::uint32_t words) {
        const int own = 3 * d + b;
        std::uint32_t dirty = words & ~(1u << own);
        for (std::uint32_t rest = dirty; rest != 0; rest &= rest - 1) {
            grid.word[lowestBit(rest)] &= ~bit;
        }
        settleAlone(grid, d, b, bit, dirty);
        std::uint32_t crowded[3];
        if (propagate(grid, dirty, crowded)) {
            descend(grid, crowded);
        }
    }

    const int limit_;
    Filling& first_;
    int found_ = 0;
};
