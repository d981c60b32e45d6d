// The help pages and pictures as they land in the build tree, where the window opens and loads
// them: complete, self-contained, and in step with the program's captions and messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game_unit.h"

namespace vakkoor {
namespace {

namespace fs = std::filesystem;

const fs::path dataDir = VAKKOOR_BUILD_DATADIR;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The character references the pages use, replaced by their characters.
std::string decodeEntities(const std::string& text) {
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
    std::string decoded = text;
    for (const auto& [entity, character] : entities) {
        for (std::size_t at = decoded.find(entity); at != std::string::npos;
             at = decoded.find(entity, at + 1)) {
            decoded.replace(at, std::string(entity).size(), character);
        }
    }
    return decoded;
}

// The first tag that is not closed in order, or "" when every element is closed.
std::string unbalancedTag(const std::string& html) {
    static const std::set<std::string> voidElements = {"meta", "img", "br", "hr", "link"};
    static const std::regex tagPattern(R"(<(/?)([a-zA-Z][a-zA-Z0-9]*)([^>]*)>)");
    std::vector<std::string> open;
    for (std::sregex_iterator it(html.begin(), html.end(), tagPattern), end; it != end; ++it) {
        const bool closing = (*it)[1].length() > 0;
        const std::string name = (*it)[2];
        const std::string rest = (*it)[3];
        if (voidElements.count(name) > 0 || (!rest.empty() && rest.back() == '/')) {
            continue;
        }
        if (!closing) {
            open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            return "</" + name + ">";
        } else {
            open.pop_back();
        }
    }
    return open.empty() ? "" : "<" + open.back() + ">";
}

// The decoded texts of the span and code elements whose class list holds cssClass.
std::set<std::string> textsOfClass(const std::string& html, const std::string& cssClass) {
    static const std::regex elementPattern(R"re(<(span|code) class="([^"]*)">([^<]*)</\1>)re");
    std::set<std::string> texts;
    for (std::sregex_iterator it(html.begin(), html.end(), elementPattern), end; it != end; ++it) {
        std::istringstream classes((*it)[2].str());
        for (std::string name; classes >> name;) {
            if (name == cssClass) {
                texts.insert(decodeEntities((*it)[3]));
            }
        }
    }
    return texts;
}

// Every href and src must name an anchor of the page or a file beside it in the build tree.
std::vector<std::string> brokenLinks(const std::string& html, const fs::path& pageDir) {
    static const std::regex linkPattern(R"re((href|src)="([^"]*)")re");
    std::vector<std::string> broken;
    for (std::sregex_iterator it(html.begin(), html.end(), linkPattern), end; it != end; ++it) {
        const std::string target = (*it)[2];
        const std::size_t hash = target.find('#');
        const std::string file = target.substr(0, hash);
        const std::string anchor = hash == std::string::npos ? "" : target.substr(hash + 1);
        const bool local = target.find(':') == std::string::npos && target.rfind("//", 0) != 0;
        const bool fileFound = file.empty() || fs::is_regular_file(pageDir / file);
        const bool anchorFound =
            anchor.empty() ||
            (file.empty() ? html : readFile(pageDir / file)).find("id=\"" + anchor + "\"") !=
                std::string::npos;
        if (!local || !fileFound || !anchorFound) {
            broken.push_back(target);
        }
    }
    return broken;
}

TEST(HelpPages, AreInTheBuildTreeWellFormedAndSelfContained) {
    for (const char* page : {"help/index.html", "help/over.html"}) {
        SCOPED_TRACE(page);
        const fs::path path = dataDir / page;
        ASSERT_TRUE(fs::is_regular_file(path));
        const std::string html = readFile(path);
        EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
        EXPECT_EQ(unbalancedTag(html), "");
        EXPECT_EQ(html.find("http://"), std::string::npos);
        EXPECT_EQ(html.find("https://"), std::string::npos);
        EXPECT_EQ(brokenLinks(html, path.parent_path()), std::vector<std::string>{});
    }
}

TEST(HelpPages, AboutPageNamesTheVersionAndLinksBackToTheHelp) {
    const std::string html = readFile(dataDir / "help/over.html");
    EXPECT_NE(html.find("<h1>Over Vakkoor</h1>"), std::string::npos);
    EXPECT_NE(html.find("versie 2.0"), std::string::npos);
    EXPECT_NE(html.find("href=\"index.html\""), std::string::npos);
}

TEST(HelpPages, IndexNamesEveryButtonAndModeCaption) {
    const std::set<std::string> captions =
        textsOfClass(readFile(dataDir / "help/index.html"), "knop");
    for (const char* caption :
         {"nieuw spel", "play", "analyse", "oplossen", "reset", "originineel", "org. speler",
          "wissen", "openen", "opslaan", "help", "opties", "tonen"}) {
        EXPECT_EQ(captions.count(caption), 1u) << caption;
    }
}

TEST(HelpPages, IndexQuotesTheProgramsMessagesExactly) {
    const std::set<std::string> quoted = textsOfClass(readFile(dataDir / "help/index.html"), "msg");
    const auto positions = [](std::initializer_list<std::uint8_t> list) {
        Mask mask = 0;
        for (std::uint8_t p : list) {
            mask |= digitMask(p);
        }
        return mask;
    };
    const std::string messages[] = {
        "welkom bij de Vakkoor : ",
        "Vakkoor : ",
        "nieuw spel invoeren",
        "nieuwe zet...",
        "volgende zet...",
        "spel opgelost",
        "niet in PLAY mode",
        "oplossing  1",
        "geen oplossing",
        "verlaat analyse mode",
        "werkt niet in analyse mode",
        "leesfout",
        "opgeslagen : ",
        "opslaan mislukt",
        " einde analyse",
        "einde analyse",
        stepTrailer,
        "ontbrekende opties  " + unitName(13),
        unitName(3) + " " + fieldsText(positions({5})),
        unitName(11) + " " + fieldsText(positions({3, 8})),
        unitName(25) + " " + fieldsText(allOptions ^ positions({7})),
        std::string("rij[4] drietal[2]") + stepTrailer,
        std::string("kolom[7] drietal[3]") + stepTrailer,
        std::string("kolom 3 rij 5 optie 7 --> nul optie veld") + stepTrailer,
    };
    for (const std::string& message : messages) {
        EXPECT_EQ(quoted.count(message), 1u) << '"' << message << '"';
    }
}

// Width and height from the header of a PNG file, or 0 x 0 when it is none.
std::pair<std::uint32_t, std::uint32_t> pngSize(const fs::path& path) {
    const std::string bytes = readFile(path);
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        return {0, 0};
    }
    const auto bigEndian = [&bytes](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        }
        return value;
    };
    return {bigEndian(16), bigEndian(20)};
}

TEST(Pictures, HaveTheSizesTheWindowShowsThemIn) {
    using Size = std::pair<std::uint32_t, std::uint32_t>;
    EXPECT_EQ(pngSize(dataDir / "logo.png"), Size(79, 19));
    EXPECT_EQ(pngSize(dataDir / "vakkoor.png"), Size(64, 64));
}

}  // namespace
}  // namespace vakkoor
