// SPDX-License-Identifier: GPL-3.0-or-later
// train_digits OUT.cpp: a build-time program. It draws the digits 1-9 in the fonts that Debian
// ships, as cells of a photographed or captured grid would show them (shifted, turned, blurred,
// noisy, pale, coarse), trains the digit classifier of the picture reader on them and writes it
// into OUT.cpp as the text the reader loads. Deterministic: the same fonts give the same model.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <fstream>
#include <opencv2/imgproc.hpp>
#include <opencv2/ml.hpp>
#include <string>
#include <vector>

#include "digit_features.h"
#include "installed_face.h"

namespace {

using vakkoor::cellSide;
using vakkoor::DigitFeatures;

const char* const fontFamilies[] = {
    "DejaVu Sans",      "DejaVu Serif",    "DejaVu Sans Mono", "Liberation Sans",
    "Liberation Serif", "Liberation Mono", "FreeSans",         "FreeSerif",
    "FreeMono",         "Nimbus Sans",     "Nimbus Roman",     "URW Bookman",
};

// The variants drawn of each digit in each face, and of the check set.
constexpr int variantsPerDigit = 24;
constexpr int checkVariantsPerDigit = 6;
// Below this share of the check set read right the build stops.
constexpr double accuracyFloor = 0.99;

struct Samples {
    cv::Mat features;
    cv::Mat targets;  // one row per sample: +1 for its digit, -1 for the others
    std::vector<int> digits;
};

// One cell holding digit d in font, with the distortions of a picture drawn from random.
cv::Mat drawnCell(int d, QFont font, cv::RNG& random) {
    // A coarse capture is drawn small and scaled up, as the straightening scales it.
    const bool coarse = random.uniform(0.0, 1.0) < 0.3;
    const int side = coarse ? random.uniform(14, 26) : cellSide;
    QImage image(side, side, QImage::Format_Grayscale8);
    const int paper = random.uniform(150, 256);
    const int ink = random.uniform(0, std::max(1, paper - 90));
    image.fill(QColor(paper, paper, paper));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QColor(ink, ink, ink));
    // Grid lines the straightening left inside the cell's edges.
    if (random.uniform(0.0, 1.0) < 0.5) {
        const double at = random.uniform(0.0, side * 0.08);
        painter.drawLine(QPointF(at, 0), QPointF(at, side));
        painter.drawLine(QPointF(0, side - at), QPointF(side, side - at));
    }
    font.setPixelSize(std::max(6, cvRound(side * random.uniform(0.5, 0.85))));
    painter.setFont(font);
    painter.translate(side / 2.0 + random.uniform(-0.08, 0.08) * side,
                      side / 2.0 + random.uniform(-0.08, 0.08) * side);
    painter.rotate(random.uniform(-5.0, 5.0));
    painter.drawText(QRectF(-side, -side, 2.0 * side, 2.0 * side), Qt::AlignCenter,
                     QString::number(d));
    painter.end();

    cv::Mat cell(side, side, CV_8U, image.bits(), static_cast<std::size_t>(image.bytesPerLine()));
    cv::Mat scaled;
    cv::resize(cell, scaled, cv::Size(cellSide, cellSide), 0, 0, cv::INTER_LINEAR);
    const double blur = random.uniform(0.0, 1.3);
    if (blur > 0.4) {
        cv::GaussianBlur(scaled, scaled, cv::Size(0, 0), blur);
    }
    cv::Mat noise(scaled.size(), CV_16S);
    random.fill(noise, cv::RNG::NORMAL, 0, random.uniform(0.0, 10.0));
    cv::Mat noisy;
    scaled.convertTo(noisy, CV_16S);
    noisy += noise;
    noisy.convertTo(scaled, CV_8U);
    return scaled;
}

Samples drawSamples(int variants, cv::RNG& random) {
    const DigitFeatures features;
    Samples samples;
    for (const char* family : fontFamilies) {
        for (const bool bold : {false, true}) {
            const QFont font = vakkoor::installedFace(family, bold, "train_digits");
            for (int d = 1; d <= 9; ++d) {
                for (int variant = 0; variant < variants; ++variant) {
                    const cv::Mat cell = drawnCell(d, font, random);
                    const std::optional<vakkoor::CellInk> ink = vakkoor::digitInk(cell, 25);
                    if (!ink) {
                        continue;
                    }
                    samples.features.push_back(features.of(cell, *ink));
                    cv::Mat target(1, 9, CV_32F, cv::Scalar(-1));
                    target.at<float>(d - 1) = 1;
                    samples.targets.push_back(target);
                    samples.digits.push_back(d);
                }
            }
        }
    }
    return samples;
}

double accuracy(const cv::ml::ANN_MLP& model, const Samples& samples) {
    cv::Mat outputs;
    model.predict(samples.features, outputs);
    int right = 0;
    for (int i = 0; i < outputs.rows; ++i) {
        cv::Point best;
        cv::minMaxLoc(outputs.row(i), nullptr, nullptr, nullptr, &best);
        right += best.x + 1 == samples.digits[static_cast<std::size_t>(i)] ? 1 : 0;
    }
    return static_cast<double>(right) / outputs.rows;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: train_digits OUT.cpp\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    cv::RNG random(20270101);
    const Samples training = drawSamples(variantsPerDigit, random);
    const Samples check = drawSamples(checkVariantsPerDigit, random);

    cv::Ptr<cv::ml::ANN_MLP> model = cv::ml::ANN_MLP::create();
    model->setLayerSizes(std::vector<int>{DigitFeatures::count, 40, 9});
    model->setActivationFunction(cv::ml::ANN_MLP::SIGMOID_SYM);
    // Plain back-propagation reached 99.7% on the check set in 12 s; RPROP 98% in 48 s.
    model->setTrainMethod(cv::ml::ANN_MLP::BACKPROP, 0.01, 0.1);
    model->setTermCriteria(cv::TermCriteria(cv::TermCriteria::MAX_ITER, 300, 0));
    model->train(
        cv::ml::TrainData::create(training.features, cv::ml::ROW_SAMPLE, training.targets));
    const double checked = accuracy(*model, check);
    std::printf("train_digits: %d samples, %.2f%% of %d check samples right\n",
                training.features.rows, 100 * checked, check.features.rows);
    if (checked < accuracyFloor) {
        std::fprintf(stderr, "train_digits: below the floor of %.0f%%\n", 100 * accuracyFloor);
        return 1;
    }

    cv::FileStorage storage(".yml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY);
    model->write(storage);
    const std::string text = storage.releaseAndGetString();
    std::ofstream out(argv[1], std::ios::binary);
    out << "// Made by train_digits at build time.\n#include \"digit_model.h\"\n\n"
           "namespace vakkoor {\n\nconst char* digitModelText() {\n    return R\"model("
        << text << ")model\";\n}\n\n}  // namespace vakkoor\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "train_digits: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
