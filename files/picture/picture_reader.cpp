// SPDX-License-Identifier: GPL-3.0-or-later
// The grid is the largest four-sided outline whose inside has the ten lines of a 9x9 grid, in
// dark ink on light paper or light on dark; it is straightened to cells of cellSide pixels, and
// each cell's mark, if any, goes to the classifier.
#include "picture_reader.h"

#include <algorithm>
#include <array>
#include <functional>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/ml.hpp>
#include <optional>
#include <stdexcept>
#include <vector>

#include "digit_features.h"
#include "digit_model.h"

namespace vakkoor {

namespace {

constexpr int gridSide = 9 * cellSide;
// The grid is looked for in a picture of at most this side, and straightened from one of at most
// workSide: larger pictures are scaled down first.
constexpr int findSide = 900;
constexpr int workSide = 1600;
// Outlines smaller than this share of the picture are not a grid (a grid 40 pixels a side in the
// picture it is looked for in), and only so many of the largest are tried.
constexpr double minGridShare = 0.002;
constexpr std::size_t maxOutlinesTried = 12;
// A line of the grid covers at least this share of the grid's side; between lines nothing does.
constexpr double lineShare = 0.5;
constexpr double gapShare = 0.3;

const std::string noPuzzle = "geen puzzel gevonden in de afbeelding";

std::runtime_error noPuzzleBecause(const std::string& reason) {
    return std::runtime_error(noPuzzle + ": " + reason);
}

cv::Mat scaledToFit(const cv::Mat& grey, int side) {
    const int longest = std::max(grey.cols, grey.rows);
    if (longest <= side) {
        return grey;
    }
    cv::Mat scaled;
    const double factor = static_cast<double>(side) / longest;
    cv::resize(grey, scaled, cv::Size(), factor, factor, cv::INTER_AREA);
    return scaled;
}

// The four corners from top left round to bottom left, for a grid turned less than 45 degrees.
std::array<cv::Point2f, 4> orderedCorners(const std::vector<cv::Point>& quad) {
    cv::Point2f centre(0, 0);
    for (const cv::Point& p : quad) {
        centre += cv::Point2f(p) * 0.25f;
    }
    std::array<cv::Point2f, 4> corners{};
    for (const cv::Point& p : quad) {
        const bool right = p.x > centre.x;
        const bool below = p.y > centre.y;
        corners[below ? (right ? 2 : 3) : (right ? 1 : 0)] = cv::Point2f(p);
    }
    return corners;
}

// Each quarter round the centre got one of quad's points: a grid, not a shape turned 45 degrees.
bool hasFourCorners(const std::array<cv::Point2f, 4>& corners, const std::vector<cv::Point>& quad) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (std::find(quad.begin(), quad.end(), cv::Point(corners[i])) == quad.end()) {
            return false;
        }
    }
    return true;
}

// A straight line through point along direction.
struct Line {
    cv::Point2f point;
    cv::Point2f direction;
};

// The line fitted to the outline's points along the side from a to b, the ends near the corners
// left out; none when too few points lie along it.
std::optional<Line> sideLine(const std::vector<cv::Point>& contour, cv::Point2f a, cv::Point2f b) {
    const cv::Point2f along = b - a;
    const float length = static_cast<float>(cv::norm(along));
    std::vector<cv::Point2f> near;
    for (const cv::Point& p : contour) {
        const cv::Point2f offset = cv::Point2f(p) - a;
        const float t = offset.dot(along) / (length * length);
        const float distance = std::abs(offset.cross(along)) / length;
        if (t > 0.1f && t < 0.9f && distance < 0.04f * length) {
            near.push_back(cv::Point2f(p));
        }
    }
    if (near.size() < 8) {
        return std::nullopt;
    }
    cv::Vec4f fitted;
    cv::fitLine(near, fitted, cv::DIST_HUBER, 0, 0.01, 0.01);
    return Line{{fitted[2], fitted[3]}, {fitted[0], fitted[1]}};
}

// The corners where the lines fitted to the outline's four sides meet: more exact than the
// outline's own corner points, which blur and an angle round off.
std::array<cv::Point2f, 4> refinedCorners(const std::vector<cv::Point>& contour,
                                          const std::array<cv::Point2f, 4>& corners) {
    std::array<std::optional<Line>, 4> sides;
    for (std::size_t i = 0; i < 4; ++i) {
        sides[i] = sideLine(contour, corners[i], corners[(i + 1) % 4]);
    }
    std::array<cv::Point2f, 4> refined = corners;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<Line>& before = sides[(i + 3) % 4];
        const std::optional<Line>& after = sides[i];
        if (!before || !after) {
            continue;
        }
        const float across = before->direction.cross(after->direction);
        if (std::abs(across) < 0.2f) {
            continue;
        }
        const float t = (after->point - before->point).cross(after->direction) / across;
        const cv::Point2f meeting = before->point + t * before->direction;
        if (cv::norm(meeting - corners[i]) < 0.1 * cv::norm(corners[(i + 1) % 4] - corners[i])) {
            refined[i] = meeting;
        }
    }
    return refined;
}

// The four-sided outlines of ink in grey (dark on light), largest first.
std::vector<std::array<cv::Point2f, 4>> gridOutlines(const cv::Mat& grey) {
    cv::Mat ink;
    const int block = std::max(15, std::max(grey.cols, grey.rows) / 40) | 1;
    cv::adaptiveThreshold(grey, ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, block,
                          10);
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(ink, contours, cv::RETR_LIST, cv::CHAIN_APPROX_NONE);
    const double minArea = minGridShare * grey.cols * grey.rows;
    std::vector<std::pair<double, std::array<cv::Point2f, 4>>> found;
    for (const std::vector<cv::Point>& contour : contours) {
        const double area = cv::contourArea(contour);
        if (area < minArea) {
            continue;
        }
        std::vector<cv::Point> quad;
        cv::approxPolyDP(contour, quad, 0.03 * cv::arcLength(contour, true), true);
        if (quad.size() != 4 || !cv::isContourConvex(quad)) {
            continue;
        }
        const std::array<cv::Point2f, 4> corners = orderedCorners(quad);
        if (hasFourCorners(corners, quad)) {
            found.emplace_back(area, refinedCorners(contour, corners));
        }
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::array<cv::Point2f, 4>> outlines;
    for (const auto& entry : found) {
        outlines.push_back(entry.second);
    }
    return outlines;
}

// The outline's inside as a square of gridSide pixels. Only the part of the picture round it is
// scaled, and only so far that the straightening does not skip pixels.
cv::Mat straightened(const cv::Mat& grey, std::array<cv::Point2f, 4> corners) {
    const cv::Rect around =
        cv::boundingRect(std::vector<cv::Point2f>(corners.begin(), corners.end())) &
        cv::Rect(0, 0, grey.cols, grey.rows);
    cv::Mat part = grey(around);
    const double factor = std::min(1.0, 1.5 * gridSide / std::max(around.width, around.height));
    if (factor < 1.0) {
        cv::resize(part, part, cv::Size(), factor, factor, cv::INTER_AREA);
    }
    for (cv::Point2f& corner : corners) {
        corner = (corner - cv::Point2f(around.tl())) * static_cast<float>(factor);
    }
    const std::array<cv::Point2f, 4> square{cv::Point2f(0, 0), cv::Point2f(gridSide, 0),
                                            cv::Point2f(gridSide, gridSide),
                                            cv::Point2f(0, gridSide)};
    cv::Mat grid;
    cv::warpPerspective(part, grid, cv::getPerspectiveTransform(corners.data(), square.data()),
                        cv::Size(gridSide, gridSide), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    return grid;
}

// Per row (horizontal) or column, the share of it that long straight runs of ink cover.
std::vector<double> lineProfile(const cv::Mat& ink, bool horizontal) {
    cv::Mat lines;
    const cv::Size across = horizontal ? cv::Size(1, 3) : cv::Size(3, 1);
    const cv::Size along =
        horizontal ? cv::Size(cellSide * 3 / 4, 1) : cv::Size(1, cellSide * 3 / 4);
    cv::dilate(ink, lines, cv::getStructuringElement(cv::MORPH_RECT, across));
    cv::morphologyEx(lines, lines, cv::MORPH_OPEN,
                     cv::getStructuringElement(cv::MORPH_RECT, along));
    cv::Mat sums;
    cv::reduce(lines, sums, horizontal ? 1 : 0, cv::REDUCE_SUM, CV_32S);
    std::vector<double> profile;
    for (int i = 0; i < gridSide; ++i) {
        profile.push_back(sums.at<int>(horizontal ? i : 0, horizontal ? 0 : i) /
                          (255.0 * gridSide));
    }
    return profile;
}

double strongestNear(const std::vector<double>& profile, double at, double reach) {
    double strongest = 0;
    for (int i = std::max(0, cvFloor(at - reach)); i <= std::min(gridSide - 1, cvCeil(at + reach));
         ++i) {
        strongest = std::max(strongest, profile[static_cast<std::size_t>(i)]);
    }
    return strongest;
}

// Where the line near at lies: the middle of the profile's strongest stretch within reach; at
// itself when no line is there.
int lineNear(const std::vector<double>& profile, int at, int reach) {
    const double strongest = strongestNear(profile, at, reach);
    if (strongest < lineShare) {
        return at;
    }
    double sum = 0;
    double weight = 0;
    for (int i = std::max(0, at - reach); i <= std::min(gridSide - 1, at + reach); ++i) {
        const double value = profile[static_cast<std::size_t>(i)];
        if (value >= 0.8 * strongest) {
            sum += i * value;
            weight += value;
        }
    }
    return cvRound(sum / weight);
}

enum class GridCheck : std::uint8_t { sudoku, otherGrid, noGrid };

// The grid's lines as the straightened picture shows them, each within a few pixels of where a
// perfect straightening puts it.
struct GridLines {
    std::array<int, 10> rows{};
    std::array<int, 10> columns{};
};

struct GridFound {
    GridCheck check;
    GridLines lines;
};

double medianLevel(const cv::Mat& grey) {
    const int channels[] = {0};
    const int bins[] = {256};
    const float range[] = {0, 256};
    const float* ranges[] = {range};
    cv::Mat histogram;
    cv::calcHist(&grey, 1, channels, cv::Mat(), histogram, 1, bins, ranges);
    double below = 0;
    for (int level = 0; level < 256; ++level) {
        below += histogram.at<float>(level);
        if (below * 2 >= grey.total()) {
            return level;
        }
    }
    return 255;
}

// A 9x9 grid has its ten lines each way at every cellSide and none halfway between, on paper
// lighter than its ink.
GridFound checkGrid(const cv::Mat& grid) {
    GridFound found{GridCheck::noGrid, {}};
    if (medianLevel(grid) < 128) {
        return found;
    }
    cv::Mat ink;
    cv::adaptiveThreshold(grid, ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, 15, 8);
    int outerLines = 0;
    bool nineByNine = true;
    for (const bool horizontal : {true, false}) {
        const std::vector<double> profile = lineProfile(ink, horizontal);
        for (int k = 0; k <= 9; ++k) {
            (horizontal ? found.lines.rows : found.lines.columns)[static_cast<std::size_t>(k)] =
                lineNear(profile, k * cellSide, cellSide / 6);
            const bool line = strongestNear(profile, k * cellSide, cellSide / 6.0) >= lineShare;
            if (k == 0 || k == 9) {
                outerLines += line ? 1 : 0;
            } else {
                nineByNine = nineByNine && line;
            }
            if (k < 9 && strongestNear(profile, (k + 0.5) * cellSide, cellSide / 8.0) >= gapShare) {
                nineByNine = false;
            }
        }
    }
    if (outerLines >= 3) {
        found.check = nineByNine ? GridCheck::sudoku : GridCheck::otherGrid;
    }
    return found;
}

// How many grey levels the grid's darkest ink lies below its paper.
double gridContrast(const cv::Mat& grid) {
    cv::Mat sorted = grid.reshape(1, 1).clone();
    cv::sort(sorted, sorted, cv::SORT_ASCENDING | cv::SORT_EVERY_ROW);
    return sorted.at<std::uint8_t>(sorted.cols / 2) - sorted.at<std::uint8_t>(sorted.cols / 100);
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(),
                     values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

}  // namespace

int PictureReading::digitCount() const {
    return static_cast<int>(
        std::count_if(digits.begin(), digits.end(), [](std::uint8_t d) { return d != 0; }));
}

namespace {

std::string cellName(std::size_t i) {
    return "r" + std::to_string(i / 9 + 1) + "k" + std::to_string(i % 9 + 1);
}

// The cells (0-80) of unit u: the rows, then the columns, then the groups, each from 0.
std::array<std::size_t, 9> unitCells(int u) {
    std::array<std::size_t, 9> cells{};
    for (int k = 0; k < 9; ++k) {
        const int row = u < 9 ? u : u < 18 ? k : (u - 18) / 3 * 3 + k / 3;
        const int column = u < 9 ? k : u < 18 ? u - 9 : (u - 18) % 3 * 3 + k % 3;
        cells[static_cast<std::size_t>(k)] = static_cast<std::size_t>(row * 9 + column);
    }
    return cells;
}

const char* const unitKinds[] = {"rij", "kolom", "groep"};

// The cells of the digits read twice or more in a unit.
std::bitset<81> repeatedCells(const Filling& digits) {
    std::bitset<81> repeated;
    for (int u = 0; u < 27; ++u) {
        const std::array<std::size_t, 9> cells = unitCells(u);
        for (const std::size_t a : cells) {
            for (const std::size_t b : cells) {
                if (a != b && digits[a] != 0 && digits[a] == digits[b]) {
                    repeated[a] = true;
                }
            }
        }
    }
    return repeated;
}

}  // namespace

std::string repeatedDigitsText(const Filling& digits) {
    std::string text;
    for (int u = 0; u < 27; ++u) {
        const std::array<std::size_t, 9> cells = unitCells(u);
        for (std::uint8_t d = 1; d <= 9; ++d) {
            std::string where;
            int times = 0;
            for (const std::size_t i : cells) {
                if (digits[i] == d) {
                    where += (times++ == 0 ? "" : ", ") + cellName(i);
                }
            }
            if (times > 1) {
                text += (text.empty() ? "" : "; ") + std::to_string(d) + " dubbel in " +
                        unitKinds[u / 9] + " " + std::to_string(u % 9 + 1) + " (" + where + ")";
            }
        }
    }
    return text;
}

std::string pictureMessage(const PictureReading& reading) {
    const std::size_t doubts = reading.uncertain.count();
    const std::string repeated = repeatedDigitsText(reading.digits);
    return "puzzel uit afbeelding: " + std::to_string(reading.digitCount()) + " cijfers gelezen, " +
           (doubts == 0 ? std::string("alles zeker")
                        : std::to_string(doubts) + " onzeker: controleer ze") +
           (repeated.empty() ? "" : "; " + repeated);
}

std::string uncertainCellsText(const PictureReading& reading) {
    std::string text;
    for (std::size_t i = 0; i < 81; ++i) {
        if (reading.uncertain[i]) {
            text += (text.empty() ? "" : ", ") + cellName(i) + " (" +
                    std::to_string(reading.digits[i]) + ")";
        }
    }
    return text;
}

// The trained classifier and how sure it is of a digit.
class DigitClassifier {
  public:
    struct Guess {
        std::uint8_t digit;
        bool sure;
    };

    DigitClassifier() {
        cv::FileStorage storage(digitModelText(), cv::FileStorage::READ | cv::FileStorage::MEMORY);
        model_ = cv::ml::ANN_MLP::create();
        model_->read(storage.root());
        if (!model_->isTrained()) {
            throw std::runtime_error("de cijferherkenning is niet geladen");
        }
    }

    Guess classify(const cv::Mat& cell, const CellInk& ink) const {
        cv::Mat outputs;
        model_->predict(features_.of(cell, ink), outputs);
        std::vector<float> scores(outputs.begin<float>(), outputs.end<float>());
        const auto best = std::max_element(scores.begin(), scores.end());
        const float bestScore = *best;
        *best = -std::numeric_limits<float>::infinity();
        const float second = *std::max_element(scores.begin(), scores.end());
        return {static_cast<std::uint8_t>(best - scores.begin() + 1),
                bestScore > sureScore && bestScore - second > sureLead};
    }

  private:
    // The trained outputs are +1 for the digit and -1 for the others.
    static constexpr float sureScore = 0.5f;
    static constexpr float sureLead = 0.8f;

    cv::Ptr<cv::ml::ANN_MLP> model_;
    DigitFeatures features_;
};

namespace {

// The digits of a straightened grid. A mark unlike the others in size or darkness (a player's
// pencilled or inked digit beside printed ones) is in doubt whatever the classifier says.
// Cell i between the lines found round it, at cellSide pixels a side.
cv::Mat cellOf(const cv::Mat& grid, const GridLines& lines, std::size_t i) {
    const cv::Point from(lines.columns[i % 9], lines.rows[i / 9]);
    const cv::Point to(lines.columns[i % 9 + 1], lines.rows[i / 9 + 1]);
    const cv::Rect between(from, to);
    if (between.width == cellSide && between.height == cellSide) {
        return grid(between);
    }
    cv::Mat cell;
    cv::resize(grid(between), cell, cv::Size(cellSide, cellSide), 0, 0, cv::INTER_LINEAR);
    return cell;
}

// Marks paler than this below the paper are not ink.
double minInkContrast(const cv::Mat& grid) {
    return std::max(20.0, 0.3 * gridContrast(grid));
}

PictureReading readCells(const cv::Mat& grid, const GridLines& lines,
                         const DigitClassifier& classifier) {
    const double minContrast = minInkContrast(grid);
    PictureReading reading;
    std::array<std::optional<CellInk>, 81> inks;
    std::vector<double> heights;
    std::vector<double> contrasts;
    for (std::size_t i = 0; i < 81; ++i) {
        const cv::Mat cell = cellOf(grid, lines, i);
        inks[i] = digitInk(cell, minContrast);
        if (!inks[i]) {
            continue;
        }
        const DigitClassifier::Guess guess = classifier.classify(cell, *inks[i]);
        reading.digits[i] = guess.digit;
        reading.uncertain[i] = !guess.sure;
        heights.push_back(inks[i]->box.height);
        contrasts.push_back(inks[i]->paper - inks[i]->ink);
    }
    if (heights.empty()) {
        throw noPuzzleBecause("het rooster heeft geen cijfers");
    }
    const double usualHeight = median(heights);
    const double usualContrast = median(contrasts);
    for (std::size_t i = 0; i < 81; ++i) {
        if (inks[i] && (std::abs(inks[i]->box.height - usualHeight) > 0.2 * usualHeight ||
                        inks[i]->paper - inks[i]->ink < 0.6 * usualContrast)) {
            reading.uncertain[i] = true;
        }
    }
    // A digit read twice in a unit is a digit misread, or a player's beside a given.
    reading.uncertain |= repeatedCells(reading.digits);
    const int digits = reading.digitCount();
    if (digits >= 4 && static_cast<int>(reading.uncertain.count()) * 2 > digits) {
        throw noPuzzleBecause("de meeste cijfers zijn onleesbaar (" +
                              std::to_string(reading.uncertain.count()) + " van " +
                              std::to_string(digits) + ")");
    }
    return reading;
}

// The picture at its full size, for a grid that came out small in the picture it was found in.
using FullPicture = std::function<cv::Mat()>;

// The grid of corners straightened from full instead, when its cells had fewer pixels than
// cellSide in work and full has more; none when full is no sharper or shows no sudoku there.
std::optional<std::pair<cv::Mat, GridLines>> sharperGrid(const cv::Mat& work,
                                                         std::array<cv::Point2f, 4> corners,
                                                         bool lightOnDark,
                                                         const FullPicture& full) {
    if (std::max(cv::norm(corners[1] - corners[0]), cv::norm(corners[3] - corners[0])) >=
        gridSide) {
        return std::nullopt;
    }
    const cv::Mat sharp = full();
    if (sharp.cols <= work.cols) {
        return std::nullopt;
    }
    for (cv::Point2f& corner : corners) {
        corner *= static_cast<float>(sharp.cols) / work.cols;
    }
    cv::Mat grid = straightened(sharp, corners);
    if (lightOnDark) {
        grid = 255 - grid;
    }
    const GridFound found = checkGrid(grid);
    if (found.check != GridCheck::sudoku) {
        return std::nullopt;
    }
    return std::make_pair(grid, found.lines);
}

// The straightened grid of the sudoku in picture and its lines, dark on light.
std::pair<cv::Mat, GridLines> findGrid(const cv::Mat& picture, const FullPicture& full) {
    const cv::Mat work = scaledToFit(picture, workSide);
    const cv::Mat find = scaledToFit(work, findSide);
    const float findToWork = static_cast<float>(work.cols) / find.cols;
    bool otherGrid = false;
    // A mostly dark picture is most likely light on dark.
    const bool darkFirst = medianLevel(find) < 128;
    for (const bool lightOnDark : {darkFirst, !darkFirst}) {
        const cv::Mat findGrey = lightOnDark ? cv::Mat(255 - find) : find;
        const cv::Mat workGrey = lightOnDark ? cv::Mat(255 - work) : work;
        const std::vector<std::array<cv::Point2f, 4>> outlines = gridOutlines(findGrey);
        for (std::size_t i = 0; i < std::min(outlines.size(), maxOutlinesTried); ++i) {
            std::array<cv::Point2f, 4> corners = outlines[i];
            for (cv::Point2f& corner : corners) {
                corner *= findToWork;
            }
            const cv::Mat grid = straightened(workGrey, corners);
            const GridFound found = checkGrid(grid);
            switch (found.check) {
                case GridCheck::sudoku:
                    if (auto sharper = sharperGrid(work, corners, lightOnDark, full)) {
                        return *std::move(sharper);
                    }
                    return {grid, found.lines};
                case GridCheck::otherGrid:
                    otherGrid = true;
                    break;
                case GridCheck::noGrid:
                    break;
            }
        }
    }
    throw noPuzzleBecause(otherGrid ? "het rooster is geen sudoku van 9x9 velden"
                                    : "geen rooster gezien");
}

cv::Mat decoded(const std::string& data, int flags) {
    cv::Mat picture;
    try {
        const cv::Mat bytes(1, static_cast<int>(data.size()), CV_8U,
                            const_cast<char*>(data.data()));
        picture = cv::imdecode(bytes, flags);
    } catch (const cv::Exception&) {
        picture.release();
    }
    if (picture.empty()) {
        throw std::runtime_error("beschadigde afbeelding: kan niet gedecodeerd worden");
    }
    return picture;
}

// The decoder's own scaling for a JPEG: the largest that still leaves workSide pixels.
int decodeFlags(const PictureHeader& header) {
    if (header.format != PictureFormat::jpeg) {
        return cv::IMREAD_GRAYSCALE;
    }
    const std::uint32_t longest = std::max(header.width, header.height);
    if (longest >= 8u * workSide) {
        return cv::IMREAD_REDUCED_GRAYSCALE_8;
    }
    if (longest >= 4u * workSide) {
        return cv::IMREAD_REDUCED_GRAYSCALE_4;
    }
    if (longest >= 2u * workSide) {
        return cv::IMREAD_REDUCED_GRAYSCALE_2;
    }
    return cv::IMREAD_GRAYSCALE;
}

// The grid of the encoded picture in data, refused before decoding when too large or cut short.
std::pair<cv::Mat, GridLines> gridInPicture(const std::string& data) {
    const PictureHeader header = readPictureHeader(data);
    if (header.width >= maxPictureSide || header.height >= maxPictureSide ||
        std::uint64_t{header.width} * header.height > maxPicturePixels) {
        throw std::runtime_error("afbeelding te groot: " + std::to_string(header.width) + " x " +
                                 std::to_string(header.height) + " pixels (minder dan " +
                                 std::to_string(maxPictureSide) + " per zijde en ten hoogste " +
                                 std::to_string(maxPicturePixels / 1'000'000) + " megapixel)");
    }
    if (header.format == PictureFormat::jpeg && isCutShortJpeg(data)) {
        throw std::runtime_error("beschadigde afbeelding: het bestand is afgebroken");
    }
    const int flags = decodeFlags(header);
    const cv::Mat picture = decoded(data, flags);
    return findGrid(picture, [&] {
        return flags == cv::IMREAD_GRAYSCALE ? picture : decoded(data, cv::IMREAD_GRAYSCALE);
    });
}

}  // namespace

PictureReader::PictureReader() : classifier_(std::make_unique<DigitClassifier>()) {}

PictureReader::~PictureReader() = default;

PictureReading PictureReader::read(const std::string& data) const {
    const auto [grid, lines] = gridInPicture(data);
    return readCells(grid, lines, *classifier_);
}

std::array<CutCell, 81> cutCells(const std::string& data) {
    const auto [grid, lines] = gridInPicture(data);
    const double minContrast = minInkContrast(grid);
    std::array<CutCell, 81> cells;
    for (std::size_t i = 0; i < 81; ++i) {
        cells[i].pixels = cellOf(grid, lines, i).clone();
        cells[i].ink = digitInk(cells[i].pixels, minContrast);
    }
    return cells;
}

PictureReading PictureReader::readPixels(const std::uint8_t* grey, int width, int height,
                                         std::size_t stride) const {
    if (width < 1 || height < 1 ||
        static_cast<std::uint32_t>(std::max(width, height)) >= maxPictureSide) {
        throw std::runtime_error("afbeelding van " + std::to_string(width) + " x " +
                                 std::to_string(height) + " pixels");
    }
    const cv::Mat picture(height, width, CV_8U, const_cast<std::uint8_t*>(grey), stride);
    const auto [grid, lines] = findGrid(picture, [&] { return picture; });
    return readCells(grid, lines, *classifier_);
}

}  // namespace vakkoor
