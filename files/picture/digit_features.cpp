// SPDX-License-Identifier: GPL-3.0-or-later
#include "digit_features.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace vakkoor {

namespace {

// The digit is scaled into a square of this side before its numbers are taken.
constexpr int digitBox = 20;

// Grid lines that a straightening left a few pixels inside the cell are cut away with this
// margin.
constexpr int cellMargin = cellSide * 12 / 100;

bool isDigitSized(const cv::Rect& box, double area, const cv::Size& inside) {
    const double centreX = box.x + box.width / 2.0;
    const double centreY = box.y + box.height / 2.0;
    return box.height >= cellSide * 0.3 && area >= cellSide * cellSide * 0.015 &&
           box.width <= inside.width * 0.9 &&
           std::abs(centreX - inside.width / 2.0) < inside.width / 4.0 &&
           std::abs(centreY - inside.height / 2.0) < inside.height / 4.0;
}

}  // namespace

std::optional<CellInk> digitInk(const cv::Mat& cell, double minContrast) {
    const cv::Rect insideRect(cellMargin, cellMargin, cellSide - 2 * cellMargin,
                              cellSide - 2 * cellMargin);
    cv::Mat inside;
    cv::GaussianBlur(cell(insideRect), inside, cv::Size(3, 3), 0);
    double darkest = 0;
    double lightest = 0;
    cv::minMaxLoc(inside, &darkest, &lightest);
    if (lightest - darkest < minContrast) {
        return std::nullopt;
    }
    cv::Mat marks;
    // Closer to the paper than to the ink, so that the thin strokes of a face stay whole.
    cv::threshold(inside, marks, darkest + 0.65 * (lightest - darkest), 255, cv::THRESH_BINARY_INV);
    // The pieces of a digit that a thin face or a blur broke apart are taken together.
    cv::Mat joined;
    cv::dilate(marks, joined, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)));
    cv::Mat labels;
    cv::Mat stats;
    cv::Mat centres;
    const int count = cv::connectedComponentsWithStats(joined, labels, stats, centres, 8);
    std::optional<CellInk> best;
    for (int label = 1; label < count; ++label) {
        const cv::Rect around(
            stats.at<int>(label, cv::CC_STAT_LEFT), stats.at<int>(label, cv::CC_STAT_TOP),
            stats.at<int>(label, cv::CC_STAT_WIDTH), stats.at<int>(label, cv::CC_STAT_HEIGHT));
        const cv::Mat own = (labels(around) == label) & marks(around);
        const cv::Rect box = cv::boundingRect(own) + around.tl();
        const double area = cv::countNonZero(own);
        if (isDigitSized(box, area, inside.size()) && (!best || area > best->area)) {
            best = CellInk{box + cv::Point(cellMargin, cellMargin), lightest, darkest, area};
        }
    }
    return best;
}

DigitFeatures::DigitFeatures()
    : gradients_(cv::Size(digitBox, digitBox), cv::Size(10, 10), cv::Size(5, 5), cv::Size(5, 5),
                 9) {}

cv::Mat DigitFeatures::of(const cv::Mat& cell, const CellInk& ink) const {
    // Ink 1, paper 0, whatever the light.
    cv::Mat digit;
    cell(ink.box).convertTo(digit, CV_32F, -1.0 / (ink.paper - ink.ink),
                            ink.paper / (ink.paper - ink.ink));
    cv::max(cv::min(digit, 1.0), 0.0, digit);
    const double scale = static_cast<double>(digitBox) / std::max(ink.box.width, ink.box.height);
    const cv::Size scaled(std::clamp(cvRound(ink.box.width * scale), 1, digitBox),
                          std::clamp(cvRound(ink.box.height * scale), 1, digitBox));
    cv::Mat boxed = cv::Mat::zeros(digitBox, digitBox, CV_32F);
    cv::resize(digit,
               boxed(cv::Rect((digitBox - scaled.width) / 2, (digitBox - scaled.height) / 2,
                              scaled.width, scaled.height)),
               scaled, 0, 0, cv::INTER_AREA);
    cv::Mat boxedBytes;
    boxed.convertTo(boxedBytes, CV_8U, 255);
    std::vector<float> gradients;
    gradients_.compute(boxedBytes, gradients);
    cv::Mat pixels;
    cv::resize(boxed, pixels, cv::Size(10, 10), 0, 0, cv::INTER_AREA);

    cv::Mat features(1, count, CV_32F);
    std::copy(gradients.begin(), gradients.end(), features.ptr<float>());
    std::copy(pixels.begin<float>(), pixels.end<float>(), features.ptr<float>() + gradients.size());
    features.at<float>(count - 1) = static_cast<float>(ink.box.width) / ink.box.height;
    return features;
}

}  // namespace vakkoor
