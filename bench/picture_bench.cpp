// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a puzzle from a picture on one core: a 12-megapixel phone photo (JPEG) of a page with
// the grid turned and seen at a slight angle, and a screenshot (PNG) of a grid on a screen.
#include <benchmark/benchmark.h>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <stdexcept>
#include <string>

#include "picture_reader.h"

namespace {

const std::string puzzle =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// A grid of side pixels at (left, top) in picture, with the puzzle's digits.
void drawGrid(cv::Mat& picture, int left, int top, int side) {
    const double cell = side / 9.0;
    for (int k = 0; k <= 9; ++k) {
        const int at = cvRound(k * cell);
        const int thickness = std::max(1, side / (k % 3 == 0 ? 150 : 450));
        cv::line(picture, {left + at, top}, {left + at, top + side}, cv::Scalar(20), thickness);
        cv::line(picture, {left, top + at}, {left + side, top + at}, cv::Scalar(20), thickness);
    }
    for (std::size_t i = 0; i < 81; ++i) {
        if (puzzle[i] != '.') {
            const cv::Point at(left + cvRound((i % 9 + 0.28) * cell),
                               top + cvRound((i / 9 + 0.78) * cell));
            cv::putText(picture, std::string(1, puzzle[i]), at, cv::FONT_HERSHEY_SIMPLEX, cell / 45,
                        cv::Scalar(20), std::max(1, cvRound(cell / 25)), cv::LINE_AA);
        }
    }
}

std::string encoded(const cv::Mat& picture, const std::string& extension, int quality) {
    std::vector<uchar> bytes;
    cv::imencode(extension, picture, bytes, {cv::IMWRITE_JPEG_QUALITY, quality});
    return std::string(bytes.begin(), bytes.end());
}

// 4000 x 3000: the grid a third of the frame, turned by 12 degrees, lit unevenly, blurred.
std::string phonePhoto() {
    cv::Mat page(3000, 4000, CV_8U, cv::Scalar(235));
    drawGrid(page, 1400, 900, 1300);
    cv::Mat photo;
    cv::warpAffine(page, photo, cv::getRotationMatrix2D({2000, 1500}, 12, 1.0), page.size(),
                   cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(90));
    cv::GaussianBlur(photo, photo, cv::Size(0, 0), 2.0);
    return encoded(photo, ".jpg", 85);
}

std::string screenshot() {
    cv::Mat screen(700, 900, CV_8U, cv::Scalar(250));
    drawGrid(screen, 200, 100, 480);
    return encoded(screen, ".png", 0);
}

void read(benchmark::State& state, const std::string& picture) {
    cv::setNumThreads(1);
    const vakkoor::PictureReader reader;
    if (reader.read(picture).digitCount() != 17) {
        throw std::logic_error("the benchmark's picture is not read right");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(reader.read(picture));
    }
}

void phonePhoto12Megapixels(benchmark::State& state) {
    read(state, phonePhoto());
}
BENCHMARK(phonePhoto12Megapixels)->Unit(benchmark::kMillisecond);

void screenshotPng(benchmark::State& state) {
    read(state, screenshot());
}
BENCHMARK(screenshotPng)->Unit(benchmark::kMillisecond);

// What every reading adds: the classifier loaded from its stored form.
void classifierLoaded(benchmark::State& state) {
    for (auto _ : state) {
        const vakkoor::PictureReader reader;
        benchmark::DoNotOptimize(&reader);
    }
}
BENCHMARK(classifierLoaded)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
