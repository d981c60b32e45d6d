// SPDX-License-Identifier: GPL-3.0-or-later
// tesseract_compare PICTURE_SET: the digit of every cell of the picture set (made by
// make_picture_set) read by the program's classifier and by Tesseract, from the same cells the
// reader cuts, with the cells and pictures read right and the time per inked cell of each, per
// kind of picture. A measurement for choosing the digit reader; not part of the program.
#include <tesseract/baseapi.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/ml.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli_run.h"
#include "digit_features.h"
#include "digit_model.h"
#include "thread_ms.h"

namespace {

using vakkoor::CutCell;

// Reads the digit (1-9) of a cell with ink; 0 when it reads none.
using DigitRead = std::function<int(const CutCell&)>;

// The classifier as the reader holds it, without its doubt: its most likely digit.
class ClassifierRead {
  public:
    ClassifierRead() {
        cv::FileStorage storage(vakkoor::digitModelText(),
                                cv::FileStorage::READ | cv::FileStorage::MEMORY);
        model_ = cv::ml::ANN_MLP::create();
        model_->read(storage.root());
    }

    int operator()(const CutCell& cell) const {
        cv::Mat outputs;
        model_->predict(features_.of(cell.pixels, *cell.ink), outputs);
        cv::Point best;
        cv::minMaxLoc(outputs, nullptr, nullptr, nullptr, &best);
        return best.x + 1;
    }

  private:
    cv::Ptr<cv::ml::ANN_MLP> model_;
    vakkoor::DigitFeatures features_;
};

// Tesseract's English model, digits 1-9 only, one character per image.
class TesseractRead {
  public:
    // marked: the cell cut to its mark with a margin and scaled up, else the cell as it is.
    explicit TesseractRead(bool marked) : marked_(marked) {
        if (api_->Init(nullptr, "eng") != 0) {
            throw std::runtime_error("Tesseract's language eng is not installed");
        }
        api_->SetVariable("tessedit_char_whitelist", "123456789");
        api_->SetPageSegMode(tesseract::PSM_SINGLE_CHAR);
    }
    TesseractRead(const TesseractRead&) = delete;
    TesseractRead& operator=(const TesseractRead&) = delete;
    ~TesseractRead() { api_->End(); }

    int operator()(const CutCell& cell) const {
        cv::Mat image = cell.pixels;
        if (marked_) {
            // The mark 48 pixels high on white paper, 16 pixels all round.
            const cv::Mat mark = cell.pixels(cell.ink->box);
            const double factor = 48.0 / mark.rows;
            cv::resize(mark, image, cv::Size(), factor, factor, cv::INTER_CUBIC);
            cv::copyMakeBorder(image, image, 16, 16, 16, 16, cv::BORDER_CONSTANT,
                               cv::Scalar(cell.ink->paper));
        }
        api_->SetImage(image.data, image.cols, image.rows, 1, static_cast<int>(image.step));
        const std::unique_ptr<char[]> text(api_->GetUTF8Text());
        for (const char* c = text.get(); c && *c; ++c) {
            if (*c >= '1' && *c <= '9') {
                return *c - '0';
            }
        }
        return 0;
    }

  private:
    bool marked_;
    std::unique_ptr<tesseract::TessBaseAPI> api_ = std::make_unique<tesseract::TessBaseAPI>();
};

struct Tally {
    int pictures = 0;
    int cellsRight = 0;
    int picturesRight = 0;
    int inkedCells = 0;
    int inkedRight = 0;  // of the cells with ink: what tells the readers apart
    double readingMs = 0;
};

struct Picture {
    std::string kind;
    std::string line;
    std::array<CutCell, 81> cells;
    bool cut = false;  // the reader found the grid
};

std::vector<Picture> pictureSet(const std::string& folder) {
    std::ifstream truth(folder + "/truth.tsv");
    if (!truth) {
        throw std::runtime_error("no " + folder + "/truth.tsv: run make_picture_set " + folder);
    }
    std::vector<Picture> pictures;
    std::string row;
    while (std::getline(truth, row)) {
        std::istringstream fields(row);
        std::string file, font;
        Picture picture;
        std::getline(fields, file, '\t');
        std::getline(fields, picture.kind, '\t');
        std::getline(fields, font, '\t');
        std::getline(fields, picture.line, '\t');
        try {
            picture.cells = vakkoor::cutCells(vakkoor::testing::readFile(folder + "/" + file));
            picture.cut = true;
        } catch (const std::runtime_error& error) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(), error.what());
        }
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

// Cells count right when read as the truth has them, empty cells as empty.
std::map<std::string, Tally> tallied(const std::vector<Picture>& pictures, const DigitRead& read) {
    std::map<std::string, Tally> kinds;
    for (const Picture& picture : pictures) {
        Tally& tally = kinds[picture.kind];
        ++tally.pictures;
        if (!picture.cut) {
            continue;
        }
        int right = 0;
        for (std::size_t i = 0; i < 81; ++i) {
            int digit = 0;
            if (picture.cells[i].ink) {
                const double start = threadMs();
                digit = read(picture.cells[i]);
                tally.readingMs += threadMs() - start;
                ++tally.inkedCells;
            }
            const char truth = picture.line[i];
            const bool cellRight = digit == (truth >= '1' && truth <= '9' ? truth - '0' : 0);
            right += cellRight ? 1 : 0;
            tally.inkedRight += cellRight && picture.cells[i].ink ? 1 : 0;
        }
        tally.cellsRight += right;
        tally.picturesRight += right == 81 ? 1 : 0;
    }
    return kinds;
}

void printRow(const char* reader, const std::string& kind, const Tally& tally) {
    std::printf("| %s | %s | %d | %.1f%% | %.1f%% | %.0f%% | %.3f ms |\n", reader, kind.c_str(),
                tally.pictures, 100.0 * tally.cellsRight / (81 * tally.pictures),
                100.0 * tally.inkedRight / tally.inkedCells,
                100.0 * tally.picturesRight / tally.pictures, tally.readingMs / tally.inkedCells);
}

void print(const char* reader, const std::map<std::string, Tally>& kinds) {
    Tally all;
    for (const auto& [kind, tally] : kinds) {
        printRow(reader, kind, tally);
        all.pictures += tally.pictures;
        all.cellsRight += tally.cellsRight;
        all.picturesRight += tally.picturesRight;
        all.inkedCells += tally.inkedCells;
        all.inkedRight += tally.inkedRight;
        all.readingMs += tally.readingMs;
    }
    printRow(reader, "**alle**", all);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tesseract_compare PICTURE_SET\n");
        return 1;
    }
    cv::setNumThreads(1);
    try {
        const std::vector<Picture> pictures = pictureSet(argv[1]);
        std::printf(
            "| reader | kind | pictures | cells right | cells with ink right | pictures wholly "
            "right | time per cell with ink |\n|---|---|---:|---:|---:|---:|---:|\n");
        const ClassifierRead classifier;
        print("classifier", tallied(pictures, std::cref(classifier)));
        const TesseractRead tesseractCell(false);
        print("Tesseract, cell", tallied(pictures, std::cref(tesseractCell)));
        const TesseractRead tesseractMark(true);
        print("Tesseract, mark", tallied(pictures, std::cref(tesseractMark)));
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "tesseract_compare: %s\n", error.what());
        return 1;
    }
    return 0;
}
