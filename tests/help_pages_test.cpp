// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages and pictures as they land in the build tree, where the window opens and loads
// them: complete, self-contained, and in step with the program's captions and messages.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game_unit.h"

namespace vakkoor {
namespace {

namespace fs = std::filesystem;

// Reads the built pages and the logo from the data directory and checks them as plain text and
// bytes, without a browser. tagsOf splits a page into tags; unbalancedTag, textsOfClass and
// brokenLinks work on that list and return what they found, so a failed test shows the offending
// tag or link. The texts marked as buttons and messages are then compared with the captions and
// messages expected here, partly put together with functions of the program itself.
const fs::path dataDir = VAKKOOR_BUILD_DATADIR;

// Read as binary, so that the bytes of a picture come through unchanged on every platform. A file
// that can't be opened gives an empty text, which the callers' own checks then refuse.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The character references the pages use, replaced by their characters.
std::string decodeEntities(const std::string& text) {
    // The ampersand has to come last. "&amp;lt;" stands for the text "&lt;"; if the ampersand were
    // replaced first, the result would be taken for a reference again and end up as "<".
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
    std::string decoded = text;
    for (const auto& [entity, character] : entities) {
        // The search goes on one past the replaced character, so a "&" just put in is not read as
        // the start of another reference.
        for (std::size_t at = decoded.find(entity); at != std::string::npos;
             at = decoded.find(entity, at + 1)) {
            decoded.replace(at, std::string(entity).size(), character);
        }
    }
    return decoded;
}

// One tag of a page: <name attributes> or </name>; begin and end are its offsets in the page.
struct Tag {
    bool closing;
    std::string name;
    // Begins with the character right after the name, so the space before the first attribute is
    // kept; attributeOf depends on it.
    std::string attributes;
    std::size_t begin;
    // One past the ">", so the text between two tags runs from the end of the first to the begin
    // of the second.
    std::size_t end;
};

// Every tag of a page in order, without the doctype.
std::vector<Tag> tagsOf(const std::string& html) {
    std::vector<Tag> tags;
    for (std::size_t begin = html.find('<'); begin != std::string::npos;
         begin = html.find('<', begin + 1)) {
        // The first ">" ends the tag, so a page has to write that character as a reference inside
        // an attribute value.
        const std::size_t end = html.find('>', begin);
        if (end == std::string::npos) {
            break;
        }
        const std::string inside = html.substr(begin + 1, end - begin - 1);
        if (inside.empty() || inside[0] == '!') {
            continue;
        }
        const bool closing = inside[0] == '/';
        const std::size_t nameBegin = closing ? 1 : 0;
        const std::size_t nameEnd = inside.find_first_of(" \n/", nameBegin);
        // For <a href="x"> the name is "a" and the attributes are ' href="x"'; for <br/> they are
        // "br" and "/". Without a space or slash the name runs to the end and the attributes are
        // empty.
        tags.push_back({closing, inside.substr(nameBegin, nameEnd - nameBegin),
                        nameEnd == std::string::npos ? "" : inside.substr(nameEnd), begin,
                        end + 1});
    }
    return tags;
}

// The value of attribute name="value" among a tag's attributes, or "" when it has none.
std::string attributeOf(const Tag& tag, const std::string& name) {
    const std::string opening = name + "=\"";
    std::size_t at = tag.attributes.find(opening);
    // Skips a match that is the tail of a longer name: a search for src must not stop at data-src.
    // The cast is needed because isspace is undefined for negative characters.
    while (at != std::string::npos && at > 0 &&
           !std::isspace(static_cast<unsigned char>(tag.attributes[at - 1]))) {
        at = tag.attributes.find(opening, at + 1);
    }
    if (at == std::string::npos) {
        return "";
    }
    const std::size_t valueBegin = at + opening.size();
    return tag.attributes.substr(valueBegin, tag.attributes.find('"', valueBegin) - valueBegin);
}

// The first tag that is not closed in order, or "" when every element is closed.
std::string unbalancedTag(const std::string& html) {
    // These elements have no closing tag, so putting them on the stack would make the next closing
    // tag look wrong.
    static const std::set<std::string> voidElements = {"meta", "img", "br", "hr", "link"};
    std::vector<std::string> open;
    for (const Tag& tag : tagsOf(html)) {
        const bool selfClosed = !tag.attributes.empty() && tag.attributes.back() == '/';
        if (voidElements.count(tag.name) > 0 || selfClosed) {
            continue;
        }
        if (!tag.closing) {
            // The stack holds the elements still open, innermost last, and a closing tag must
            // match the last one. "<b><i></b>" gives "</b>", and "<p><b>" gives "<b>", the
            // innermost left open.
            open.push_back(tag.name);
        } else if (open.empty() || open.back() != tag.name) {
            return "</" + tag.name + ">";
        } else {
            open.pop_back();
        }
    }
    return open.empty() ? "" : "<" + open.back() + ">";
}

// The decoded texts of the elements without inner tags whose class list holds cssClass.
std::set<std::string> textsOfClass(const std::string& html, const std::string& cssClass) {
    const std::vector<Tag> tags = tagsOf(html);
    std::set<std::string> texts;
    // Written as i + 1 < size() because size() - 1 would wrap round to a huge number for a page
    // without tags.
    for (std::size_t i = 0; i + 1 < tags.size(); ++i) {
        const Tag& tag = tags[i];
        const Tag& next = tags[i + 1];
        // An opening tag directly followed by its own closing tag has nothing but text between
        // them.
        if (tag.closing || !next.closing || next.name != tag.name) {
            continue;
        }
        std::istringstream classes(attributeOf(tag, "class"));
        // The class list is split at white space and compared name by name, so "knop groot" counts
        // as knop and "knoppen" does not.
        for (std::string name; classes >> name;) {
            if (name == cssClass) {
                // A set keeps one copy of a text however often the page has it, so a count of 1 in
                // the tests means at least once.
                texts.insert(decodeEntities(html.substr(tag.end, next.begin - tag.end)));
            }
        }
    }
    return texts;
}

// Every href and src must name an anchor of the page or a file beside it in the build tree.
std::vector<std::string> brokenLinks(const std::string& html, const fs::path& pageDir) {
    std::vector<std::string> broken;
    for (const Tag& tag : tagsOf(html)) {
        for (const char* attribute : {"href", "src"}) {
            const std::string target = attributeOf(tag, attribute);
            if (target.empty()) {
                continue;
            }
            const std::size_t hash = target.find('#');
            // "over.html#top" gives the file over.html and the anchor top; "#top" gives an empty
            // file name, which means the page itself.
            const std::string file = target.substr(0, hash);
            const std::string anchor = hash == std::string::npos ? "" : target.substr(hash + 1);
            // A colon marks a scheme such as mailto, and a leading "//" another host; neither
            // works from the build tree alone.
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
    }
    return broken;
}

TEST(HelpPages, AreInTheBuildTreeWellFormedAndSelfContained) {
    for (const char* page : {"help/index.html", "help/over.html"}) {
        SCOPED_TRACE(page);
        const fs::path path = dataDir / page;
        ASSERT_TRUE(fs::is_regular_file(path));
        const std::string html = readFile(path);
        // Searching backwards from position 0 can only match at the very start of the page.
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
    // The version is fixed here as text, so a new one has to be changed in the page and in this
    // line together.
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
        "ongedaan gemaakt",
        "opnieuw gedaan",
        "niets om ongedaan te maken",
        "niets om opnieuw te doen",
        "vorig spel hervat",
        "er is geen vorig spel",
        "vorig spel kan niet bewaard worden",
        "afgedrukt",
        "afdrukken mislukt",
        stepTrailer,
        "ontbrekende opties  " + unitName(13),
        unitName(3) + " " + fieldsText(positions({5})),
        unitName(11) + " " + fieldsText(positions({3, 8})),
        unitName(25) + " " + fieldsText(allOptions ^ positions({7})),
        std::string("rij[4] drietal[2]") + stepTrailer,
        std::string("kolom[7] drietal[3]") + stepTrailer,
        std::string("kolom 3 rij 5 optie 7 --> nul optie veld") + stepTrailer,
        "geen tip: de analyse vindt hier niets",
        "geen tip: er staat een fout op het bord",
        "geen tip: de puzzel heeft geen unieke oplossing",
        "geen tip: de puzzel is opgelost",
        "geen tip: in rij 1, kolom 6 is optie 1 weggehaald, maar die hoort er",
        "tip toegepast",
        "fouten tonen kan niet: de puzzel heeft geen unieke oplossing",
    };
    for (const std::string& message : messages) {
        EXPECT_EQ(quoted.count(message), 1u) << '"' << message << '"';
    }
}

// Width and height from the header of a PNG file, or 0 x 0 when it is none.
std::pair<std::uint32_t, std::uint32_t> pngSize(const fs::path& path) {
    const std::string bytes = readFile(path);
    // The 24 bytes are the signature (8), the length of the first chunk (4), its name IHDR (4),
    // the width (4) and the height (4), so the reads below stay within the text.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        return {0, 0};
    }
    const auto bigEndian = [&bytes](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            // Without the cast a byte of 0x80 or more could be negative and set all the higher
            // bits. The bytes 00 00 00 4f give 79.
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        }
        return value;
    };
    return {bigEndian(16), bigEndian(20)};
}

TEST(Pictures, LogoHasTheSizeTheWindowShowsItIn) {
    using Size = std::pair<std::uint32_t, std::uint32_t>;
    // A missing or damaged picture comes back as 0 x 0 and so fails here as well.
    EXPECT_EQ(pngSize(dataDir / "logo.png"), Size(79, 19));
}

// Grabbed by tip_pictures: the board and the message line of the window.
TEST(Pictures, TheTipsStagesAreGrabsOfTheWindow) {
    using Size = std::pair<std::uint32_t, std::uint32_t>;
    for (const char* picture : {"help/tip-waar.png", "help/tip-wat.png", "help/tip-tonen.png"}) {
        EXPECT_EQ(pngSize(dataDir / picture), Size(601, 645)) << picture;
    }
}

}  // namespace
}  // namespace vakkoor
