// SPDX-License-Identifier: GPL-3.0-or-later
// The ink of one cell of a straightened grid and the numbers a classifier reads its digit from.
// The reader and the program that trains the classifier share these, so that both see a digit
// alike.
#ifndef VAKKOOR_FILES_PICTURE_DIGIT_FEATURES_H
#define VAKKOOR_FILES_PICTURE_DIGIT_FEATURES_H

#include <array>
#include <opencv2/core.hpp>
#include <opencv2/objdetect.hpp>
#include <optional>
#include <string>

namespace vakkoor {

// The side in pixels of a cell of the straightened grid.
constexpr int cellSide = 40;

// The mark in a cell that may be its digit: where it lies in the cell and how dark it is.
struct CellInk {
    cv::Rect box;      // in the cell's coordinates
    double paper = 0;  // grey level of the paper around it
    double ink = 0;    // grey level of its darkest part
    double area = 0;   // pixels of the mark itself
};

// The mark of a cell (cellSide x cellSide, 8-bit grey, dark ink on light paper) that stands where
// a digit stands and is large enough to be one; none for an empty cell, a cell with only grid
// lines at its edges, or with marks paler than minContrast grey levels.
std::optional<CellInk> digitInk(const cv::Mat& cell, double minContrast);

// One cell of a picture's grid as the reader gives it to the classifier.
struct CutCell {
    cv::Mat pixels;              // cellSide x cellSide, 8-bit grey, dark ink on light paper
    std::optional<CellInk> ink;  // none for an empty cell
};

// The 81 cells of the sudoku in an encoded picture, cut as PictureReader::read cuts them, for
// measuring other digit readers against the classifier; throws as read does.
std::array<CutCell, 81> cutCells(const std::string& data);

// The numbers the classifier reads: the mark scaled to a fixed box, as gradients and as pixels,
// with its proportions.
class DigitFeatures {
  public:
    static constexpr int count = 324 + 100 + 1;

    DigitFeatures();
    // One row of count floats.
    cv::Mat of(const cv::Mat& cell, const CellInk& ink) const;

  private:
    cv::HOGDescriptor gradients_;
};

}  // namespace vakkoor

#endif
