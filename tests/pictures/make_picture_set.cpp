// SPDX-License-Identifier: GPL-3.0-or-later
// make_picture_set OUT_DIR: the pictures that the picture reading is measured on, with their
// truth in OUT_DIR/truth.tsv (file, kind, font, the puzzle's 81-character line). Puzzles are
// drawn by the program's own printing code and by a grid drawing of this set's own, in fonts that
// Debian ships, on plain pages and pages with other text, then "photographed": turned, seen at an
// angle, blurred, noisy, unevenly lit and stored as poor JPEG; screens also light on dark.
// Deterministic: the same fonts give the same pictures.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <optional>
#include <string>
#include <vector>

#include "board.h"
#include "installed_face.h"
#include "puzzle_picture.h"
#include "puzzles.h"

namespace {

using vakkoor::testing::boardOfLine;

// The faces of the set: the first five are among those the classifier was trained on, the others
// never seen by it.
const char* const fontFamilies[] = {
    "DejaVu Sans",    "Liberation Serif", "FreeMono",
    "Nimbus Roman",   "URW Bookman",      "C059",
    "P052",           "URW Gothic",       "Liberation Sans Narrow",
    "Nimbus Mono PS",
};

// small: a grid a seventh of the page's width, off-centre among text, photographed at 11
// megapixels.
enum class Kind { screen, dark, scan, photo, cluttered, small };

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::screen:
            return "scherm";
        case Kind::dark:
            return "donker";
        case Kind::scan:
            return "scan";
        case Kind::photo:
            return "foto";
        case Kind::cluttered:
            return "foto-met-tekst";
        case Kind::small:
            break;
    }
    return "klein";
}

// How a kind of picture is taken: turned by up to maxTurn degrees, its corners moved by up to
// angle of the page's size, stored as JPEG of that quality. Screens are stored as they are.
struct Camera {
    double maxTurn;
    double angle;
    int jpegQuality;
};

std::optional<Camera> cameraOf(Kind kind) {
    switch (kind) {
        case Kind::screen:
        case Kind::dark:
            break;
        case Kind::scan:
            return Camera{3, 0.0, 75};
        case Kind::photo:
        case Kind::cluttered:
            return Camera{20, 0.05, 35};
        case Kind::small:
            return Camera{15, 0.03, 60};
    }
    return std::nullopt;
}

// A grid of this set's own drawing: thin cell lines, thick box lines, digits in font.
void drawGrid(QPainter& painter, const QRectF& area, const std::string& line, QFont font) {
    const double cell = area.width() / 9;
    for (int k = 0; k <= 9; ++k) {
        painter.setPen(QPen(Qt::black, k % 3 == 0 ? cell / 14 : cell / 40 + 0.5));
        painter.drawLine(QPointF(area.left() + k * cell, area.top()),
                         QPointF(area.left() + k * cell, area.bottom()));
        painter.drawLine(QPointF(area.left(), area.top() + k * cell),
                         QPointF(area.right(), area.top() + k * cell));
    }
    font.setPixelSize(static_cast<int>(cell * 0.62));
    painter.setFont(font);
    for (int i = 0; i < 81; ++i) {
        if (line[static_cast<std::size_t>(i)] >= '1' && line[static_cast<std::size_t>(i)] <= '9') {
            painter.drawText(
                QRectF(area.left() + (i % 9) * cell, area.top() + (i / 9) * cell, cell, cell),
                Qt::AlignCenter, QString(QLatin1Char(line[static_cast<std::size_t>(i)])));
        }
    }
}

// Lines of text and a few boxes around the grid, as on a newspaper page.
void drawClutter(QPainter& painter, const QRectF& page, const QRectF& grid, cv::RNG& random) {
    QFont text(QStringLiteral("Liberation Serif"));
    text.setPixelSize(random.uniform(14, 22));
    painter.setFont(text);
    painter.setPen(Qt::black);
    const QString words = QStringLiteral(
        "De gemeenteraad besprak gisteren 12 voorstellen over 2027 en de nieuwe brug 4 7 9 ");
    for (double y = page.top() + 20; y < page.bottom() - 10; y += text.pixelSize() * 1.4) {
        const QRectF row(page.left() + 20, y, page.width() - 40, text.pixelSize() * 1.3);
        if (!row.intersects(grid.adjusted(-20, -20, 20, 20))) {
            painter.drawText(row, Qt::AlignLeft, words + words);
        }
    }
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(
        QRectF(page.left() + 10, page.top() + 10, page.width() * 0.3, page.height() * 0.1));
}

cv::Mat matOf(const QImage& image) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    return cv::Mat(grey.height(), grey.width(), CV_8U, const_cast<uchar*>(grey.bits()),
                   static_cast<std::size_t>(grey.bytesPerLine()))
        .clone();
}

// The page as a phone sees it: turned by up to maxTurn degrees, at an angle, blurred, noisy and
// unevenly lit, on a darker table.
cv::Mat photographed(const cv::Mat& page, double maxTurn, double angle, cv::RNG& random) {
    const cv::Size frame(page.cols * 5 / 4, page.rows * 5 / 4);
    const cv::Point2f centre(frame.width / 2.0f, frame.height / 2.0f);
    const cv::Point2f half(page.cols / 2.0f, page.rows / 2.0f);
    const std::vector<cv::Point2f> from{
        {0, 0}, {float(page.cols), 0}, {float(page.cols), float(page.rows)}, {0, float(page.rows)}};
    const double turn = random.uniform(-maxTurn, maxTurn) * CV_PI / 180;
    std::vector<cv::Point2f> to;
    for (const cv::Point2f& corner : from) {
        const cv::Point2f p = corner - half;
        const cv::Point2f turned(static_cast<float>(p.x * std::cos(turn) - p.y * std::sin(turn)),
                                 static_cast<float>(p.x * std::sin(turn) + p.y * std::cos(turn)));
        const cv::Point2f jitter(static_cast<float>(random.uniform(-angle, angle) * page.cols),
                                 static_cast<float>(random.uniform(-angle, angle) * page.rows));
        to.push_back(centre + turned * 0.9f + jitter);
    }
    cv::Mat photo;
    cv::warpPerspective(page, photo, cv::getPerspectiveTransform(from, to), frame, cv::INTER_LINEAR,
                        cv::BORDER_CONSTANT, cv::Scalar(70));
    cv::GaussianBlur(photo, photo, cv::Size(0, 0), random.uniform(0.6, 1.6));
    // Light falling off from one side to about two thirds.
    cv::Mat light(frame, CV_32F);
    const double fall = random.uniform(0.25, 0.4);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            light.at<float>(y, x) =
                static_cast<float>(1.0 - fall * (x + y) / (frame.width + frame.height));
        }
    }
    cv::Mat lit;
    photo.convertTo(lit, CV_32F);
    lit = lit.mul(light);
    cv::Mat noise(frame, CV_32F);
    random.fill(noise, cv::RNG::NORMAL, 0, random.uniform(2.0, 7.0));
    lit += noise;
    lit.convertTo(photo, CV_8U);
    return photo;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_picture_set OUT_DIR\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::vector<std::string> puzzles = vakkoor::testing::readCollection("norvig_top95.txt");
    std::ofstream truth(folder + "/truth.tsv");
    cv::RNG random(20270102);
    int number = 0;
    for (const char* family : fontFamilies) {
        for (const Kind kind :
             {Kind::screen, Kind::dark, Kind::scan, Kind::photo, Kind::cluttered, Kind::small}) {
            const std::string& line = puzzles[static_cast<std::size_t>(number) % puzzles.size()];
            const bool bold = number % 3 == 1;
            const bool onPaper = kind != Kind::screen && kind != Kind::dark;
            const bool small = kind == Kind::small;
            const int side = onPaper ? 1000 : random.uniform(260, 520);
            QImage page(small     ? 2400
                        : onPaper ? 1200
                                  : side + 40,
                        small     ? 3000
                        : onPaper ? 1500
                                  : side + 40,
                        QImage::Format_RGB32);
            page.fill(Qt::white);
            QPainter painter(&page);
            painter.setRenderHint(QPainter::Antialiasing);
            const double gridSide = small                     ? 340
                                    : kind == Kind::cluttered ? side * 0.55
                                                              : side * 0.9;
            const QRectF grid =
                small ? QRectF(random.uniform(100, 1900), random.uniform(100, 2500), gridSide,
                               gridSide)
                : kind == Kind::cluttered
                    ? QRectF(page.width() - gridSide - 60, page.height() * 0.35, gridSide, gridSide)
                    : QRectF((page.width() - gridSide) / 2, (page.height() - gridSide) / 2,
                             gridSide, gridSide);
            if (kind == Kind::cluttered || small) {
                drawClutter(painter, page.rect(), grid, random);
            }
            // Every second puzzle on paper comes from the program's own printing.
            const bool printed = onPaper && number % 2 == 0;
            if (printed) {
                const vakkoor::Board board = boardOfLine(line);
                drawPuzzle(painter, grid.adjusted(-40, -60, 40, 40), board,
                           QStringLiteral("puzzel"));
            } else {
                drawGrid(painter, grid, line,
                         vakkoor::installedFace(family, bold, "make_picture_set"));
            }
            painter.end();
            cv::Mat picture = matOf(page);
            std::string name = "p" + std::to_string(number) + "-" + kindName(kind);
            if (kind == Kind::dark) {
                picture = 255 - picture;
            }
            std::vector<int> options;
            const std::optional<Camera> camera = cameraOf(kind);
            if (camera) {
                picture = photographed(picture, camera->maxTurn, camera->angle, random);
                options = {cv::IMWRITE_JPEG_QUALITY, camera->jpegQuality};
            }
            name += camera ? ".jpg" : ".png";
            if (!cv::imwrite(folder + "/" + name, picture, options)) {
                std::fprintf(stderr, "make_picture_set: cannot write %s\n", name.c_str());
                return 1;
            }
            truth << name << '\t' << kindName(kind) << '\t' << (printed ? "afdruk" : family) << '\t'
                  << line << '\n';
            ++number;
        }
    }
    truth.close();
    return truth ? 0 : 1;
}
