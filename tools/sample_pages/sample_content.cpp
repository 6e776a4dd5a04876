/*
 * Turns sample texts kept as UTF-8 literals, or generated filler, into the elements of a project's
 * three pages. Each fill walks the pages and their two sections, converts the text to Windows-1252
 * bytes, stores it with SetText and collects the drawings it named on the way. In reports the '^'
 * marks become numbered footnotes, in other types they are removed or replaced. Conversion has to
 * come before marking or cutting, because footnote positions and size limits count bytes of the
 * stored text. The fills write no files: they return the pictures in page and section order, and
 * the caller saves them.
 */
#include "tools/sample_pages/sample_content.h"

#include "platform/core/code_page.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace {

// One section: title, text (a '^' stands for a footnote mark), caption and
// the picture's drawing.
struct Section {
  // Title, text and caption go straight into a string_view, so they must not be null; use "" for
  // an empty one.
  const char* title;
  const char* text;
  const char* caption;
  // Entries left out of the braces are null, and the fill skips those. Give one note for each '^'
  // in the text, in the same order, since nothing checks that the two agree.
  const char* notes[4];
  // Null means the section has a caption but no picture: no picture name is set and nothing is
  // returned for it.
  const char* svg;
};

struct SamplePage {
  // An empty headline is written as "", not null, for it is converted like the other texts.
  const char* headline;
  Section sections[2];
};

struct Sample {
  // Author and date belong to the whole sample and are stored on its first page alone.
  const char* author;
  const char* date;
  SamplePage pages[3];
};

// A macro rather than a constant, because adjacent string literals are joined only at compile
// time. It opens the svg element, so each drawing must end with its own closing tag and keep to
// the 320 by 220 coordinates.
#define SVG_OPEN                                                                                             \
  "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 320 220\" width=\"320\" height=\"220\">"

// Later shapes cover earlier ones. The stem ends at y 110, and the flower's centre, drawn last
// around y 105 with radius 22, hides that end and the inner edges of the petals.
const char* const kFlower = SVG_OPEN
    "<rect width=\"320\" height=\"220\" fill=\"#bfe6ff\"/><rect y=\"160\" width=\"320\" height=\"60\" "
    "fill=\"#6cbf4b\"/>"
    "<path d=\"M160 200V110\" stroke=\"#2e7d32\" stroke-width=\"8\"/>"
    "<g fill=\"#ff8fb1\"><circle cx=\"160\" cy=\"70\" r=\"26\"/><circle cx=\"200\" cy=\"95\" r=\"26\"/>"
    "<circle cx=\"185\" cy=\"138\" r=\"26\"/><circle cx=\"135\" cy=\"138\" r=\"26\"/><circle cx=\"120\" "
    "cy=\"95\" r=\"26\"/></g>"
    "<circle cx=\"160\" cy=\"105\" r=\"22\" fill=\"#ffd23f\"/></svg>";
// The wings come before the body: they reach down to y 106 and the body starts at y 85, so the
// body covers where they join.
const char* const kBee = SVG_OPEN "<rect width=\"320\" height=\"220\" fill=\"#fff4c2\"/>"
                                  "<ellipse cx=\"135\" cy=\"80\" rx=\"40\" ry=\"26\" fill=\"#e3f2fd\" "
                                  "stroke=\"#90a4ae\" stroke-width=\"3\"/>"
                                  "<ellipse cx=\"185\" cy=\"80\" rx=\"40\" ry=\"26\" fill=\"#e3f2fd\" "
                                  "stroke=\"#90a4ae\" stroke-width=\"3\"/>"
                                  "<ellipse cx=\"160\" cy=\"130\" rx=\"70\" ry=\"45\" fill=\"#ffc107\"/>"
                                  "<g fill=\"#3e2723\"><rect x=\"128\" y=\"88\" width=\"16\" "
                                  "height=\"86\"/><rect x=\"166\" y=\"86\" width=\"16\" height=\"90\"/>"
                                  "<circle cx=\"222\" cy=\"120\" r=\"8\"/></g></svg>";
// The walls reach y 180 while the grass starts at 175, and the roof comes down to 85 over walls
// that start at 80. These overlaps of 5 leave no gap, provided the order stays.
const char* const kSchool =
    SVG_OPEN "<rect width=\"320\" height=\"220\" fill=\"#cfe8ff\"/><rect y=\"175\" width=\"320\" "
             "height=\"45\" fill=\"#7cb342\"/>"
             "<rect x=\"60\" y=\"80\" width=\"200\" height=\"100\" fill=\"#d84315\"/><path d=\"M50 85L160 "
             "30L270 85Z\" fill=\"#5d4037\"/>"
             "<g fill=\"#fff9c4\"><rect x=\"80\" y=\"100\" width=\"30\" height=\"25\"/><rect x=\"210\" "
             "y=\"100\" width=\"30\" height=\"25\"/>"
             "<rect x=\"80\" y=\"140\" width=\"30\" height=\"25\"/><rect x=\"210\" y=\"140\" width=\"30\" "
             "height=\"25\"/></g>"
             "<rect x=\"145\" y=\"130\" width=\"30\" height=\"50\" fill=\"#3e2723\"/></svg>";
// The line across the field at y 150 is drawn first, so the ball, which spans y 50 to 170, hides
// the part behind it.
const char* const kBall =
    SVG_OPEN "<rect width=\"320\" height=\"220\" fill=\"#43a047\"/><path d=\"M0 150H320\" stroke=\"#fff\" "
             "stroke-width=\"4\"/>"
             "<circle cx=\"160\" cy=\"110\" r=\"60\" fill=\"#fff\" stroke=\"#222\" stroke-width=\"4\"/>"
             "<path d=\"M160 80l28 20-10 32h-36l-10-32z\" fill=\"#222\"/></svg>";
// The ears are drawn before the head, whose circle covers their lower corners and leaves the tips
// at y 20 showing.
const char* const kCat = SVG_OPEN
    "<rect width=\"320\" height=\"220\" fill=\"#ffe0b2\"/>"
    "<path d=\"M105 70L120 20L150 60ZM215 70L200 20L170 60Z\" fill=\"#ef6c00\"/>"
    "<circle cx=\"160\" cy=\"110\" r=\"70\" fill=\"#fb8c00\"/>"
    "<g fill=\"#263238\"><circle cx=\"135\" cy=\"100\" r=\"9\"/><circle cx=\"185\" cy=\"100\" r=\"9\"/></g>"
    "<path d=\"M150 130h20l-10 10z\" fill=\"#d81b60\"/>"
    "<path d=\"M90 135h45M90 150h45M185 135h45M185 150h45\" stroke=\"#263238\" stroke-width=\"3\"/></svg>";
// The group needs fill "none": SVG fills shapes black by default, which would turn the wheels into
// discs and the frame into a solid patch.
const char* const kBike =
    SVG_OPEN "<rect width=\"320\" height=\"220\" fill=\"#e1f5fe\"/>"
             "<g fill=\"none\" stroke=\"#1565c0\" stroke-width=\"8\"><circle cx=\"90\" cy=\"140\" "
             "r=\"45\"/><circle cx=\"230\" cy=\"140\" r=\"45\"/>"
             "<path d=\"M90 140L140 80H210L230 140M140 80L160 140H90M205 60h25\"/></g></svg>";

// The texts are written here in UTF-8 and stored as the wizard stores
// them, in Windows-1252; every field holds letters past ASCII.
const Sample kSamples[3] = {
    // Report
    {"Maëlle Patel",
     "12 May 2024 – spring term",
     {{"The Amazing Honey Bee – l’abeille",
       {{"How bees live in a ruche",
         "A honey bee colony can have up to 60 000 bees.^ They all live together in a hive, «la ruche».\r\n"
         "The queen lays the eggs. The worker bees clean, build and look for food.^\r\n\r\n"
         "Drones are the male bees. Ça c’est la vie!",
         "A busy worker bee called \"Buzz\" & her sisters Zoë and Chloé",
         {"Bees of the World, page 12 – “Die Biene”.", "Our visit to the bee farm in Málaga in March."},
         kBee},
        {"Bees and flowers (fleurs)",
         "Bees drink nectar from flowers and carry pollen from one flower to the next.^\r\n"
         "A bee is small, but its work is big: one bee < one hive & \"every bee counts\" … ½ a gram.\r\n"
         "Without bees many fruits would not grow: no crème brûlée with apples!^",
         "An apple blossom – Apfelblüte",
         {"The school library’s flower book.", "Señor Núñez, our science teacher."},
         kFlower}}},
      // No headline, and a caption without its picture.
      {"",
       {{"From nectar to honey – Honig",
         "Bees store nectar in wax cells.^ They fan it with their wings until it is thick.\r\nThen they "
         "close the cell: fertig!",
         "Wax cells in a hive – Waben",
         {"A beekeeper told us this: “große Schiffe” of wax."},
         kBee},
        {"Who eats honey? Björn!",
         "People, bears and badgers love honey! Even Ærøe the bear.",
         "A garden flower we did not draw: Gänseblümchen",
         {},
         nullptr}}},
      {"Saving the bees and what every pupil in our class can do about it, step by step, at home, at school "
       "and in the park and what every pupil in our class can do about it, step by step, at home, à l’école "
       "and in the park and what every pupil in our class can d",
       {{"What we can do – Was tun?",
         "Plant flowers: Kornblumen, Mohn.\r\nDo not spray poison on weeds.\r\nBuild a bee hotel.",
         "Flowers for bees – für Bienen",
         {},
         kFlower},
        {"Thank you – Merci",
         "© 2024 Maëlle Patel. All pictures drawn by me.",
         "Me as a bee (moi)",
         {},
         kBee}}}}},
    // Newsletter
    {"Class 4B – Müller’s class",
     "Spring term 2024 – Frühling",
     {{"Oak Street School News – Schulzeitung",
       {{"Our new playground – Spielplatz",
         "The new playground opened on Monday!\r\nIt has a climbing wall, two slides and a big "
         "sandpit.\r\n\r\n"
         "Please be careful on the wall. Merci beaucoup, Señora García!",
         "Our school & the \"big\" field < 1 km away – Sportplatz",
         {},
         kSchool},
        {"Football match – Fußball",
         "We won 3 to 2 against Hill Road School.\r\nScore: 3 > 2 & 2 < 3. \"Well done, everybody!\" – "
         "“Bravo!”",
         "The match ball – le ballon",
         {},
         kBall}}},
      // No headline, and a caption without its picture.
      {"",
       {{"Art club – Kunst-AG",
         "Art club meets on Wednesdays after lunch.\r\nBring an old shirt, s’il vous plaît.",
         "The art room – Kunstraum",
         {},
         kSchool},
        {"Trip to the zoo – Tiergarten",
         "Class 4B visits the zoo on 3 June.\r\nDo not forget your packed lunch: 5 € for the café.",
         "Tickets please – Eintrittskarten, not drawn yet",
         {},
         nullptr}}},
      {"Puzzle corner and what every pupil in our class can do about it, step by step, at home, at school "
       "and in the park and what every pupil in our class can do about it, step by step, à l’école "
       "and in the park and what every pupil in our class can do ",
       {{"Riddle – Rätsel",
         "What has keys but cannot open locks?\r\n(Answer: a piano – ein Klavier.)",
         "Think hard – réfléchis",
         {},
         kSchool},
        {"Editors – Redaktion",
         "© 2024 Class 4B, Oak Street School. Zoë, Søren and Ñoño.",
         "Our team – équipe",
         {},
         kBall}}}}},
    // Personal
    {"Sam Okafor-Šafár",
     "1 April 2024 – Ostermontag",
     {{"All About Me – Ça, c’est moi",
       {{"Hello! Hallo! ¡Hola!",
         "My name is Sam and I am ten years old. Sam & Ginger say \"hi\" < 3 times a day.\r\nI live with my "
         "mum, my sister Åsa and our cat Ginger.\r\n\r\n"
         "My favourite colour is orange – naranja.",
         "Ginger, our cat, says \"miaow\" & purrs < 5 minutes later – schnurr",
         {},
         kCat},
        {"My hobbies – Hobbys",
         "I like riding my bike, drawing comics and playing chess (Schach, échecs).",
         "My blue bike – mein Fahrrad",
         {},
         kBike}}},
      // No headline, and a caption without its picture.
      {"",
       {{"Ginger – Kätzchen",
         "Ginger is three years old.\r\nShe sleeps all day and plays all night. Très paresseuse!",
         "Ginger asleep – schläft",
         {},
         kCat},
        {"Cat facts – Fakten",
         "Cats sleep for about 14 hours a day – ¼ of that is dreaming.",
         "A cat’s favourite place, still to be drawn",
         {},
         nullptr}}},
      {"My bike rides and what every pupil in our class can do about it, step by step, at home, at school "
       "and in the park and what every pupil in our class can do about it, step by step, à l’école "
       "and in the park and what every pupil in our class can do ",
       {{"Around the lake – um den See",
         "Last summer I rode all the way around the lake.\r\nIt took two hours – zwei Stunden!",
         "Ready to go – los geht’s",
         {},
         kBike},
        {"Thanks for visiting – Danke",
         "© 2024 Sam Okafor-Šafár.",
         "See you soon – à bientôt",
         {},
         kBike}}}}},
};

// UTF-8 as Windows-1252; a sample may hold no character the code page lacks.
std::string Ansi(std::string_view utf8) {
  // Grows by one byte for each character, so the result's size is the number of characters, which
  // the limits in bytes rely on.
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte tells the length, and the mask on the next line keeps its payload bits. For
    // "ë", bytes C3 AB, the length is 2 and the mask 1F, leaving 3; then 3 << 6 | 2B gives EB.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    // The second condition stops at the end of the text when its last character is cut short.
    for (int k = 1; k < length && i + k < utf8.size(); ++k)
      c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += static_cast<std::size_t>(length);
    const char byte = UnicodeToCp1252(c);
    // The converter's '?' is taken as "no such character" unless the text really has a question
    // mark there. Throwing makes a wrong literal show up at once instead of as a stray '?' on a
    // page.
    if (byte == '?' && c != U'?')
      throw std::invalid_argument("a sample text holds a character outside Windows-1252");
    out += byte;
  }
  return out;
}

// Stores a text whose '^' marks become the footnote digits 1 to 4, and the
// mark positions with it.
void SetMarkedText(PageRecord& page, int id, std::string text) {
  // Any id other than ELEMENT_TEXT1 is treated as the second text, so call this with the two text
  // elements only.
  const bool first = id == ELEMENT_TEXT1;
  auto& positions = first ? page.m_footnotePos1 : page.m_footnotePos2;
  int count = 0;
  // Stops after four marks; a fifth '^' would stay in the text as it is.
  for (std::size_t i = 0; i < text.size() && count < 4; ++i) {
    if (text[i] == '^') {
      // One character replaces one, so earlier positions stay right and the length does not
      // change. "a^b^" becomes "a1b2" with positions 1 and 3 and a count of 2. Positions past the
      // count are not touched.
      positions[static_cast<std::size_t>(count)] = static_cast<int>(i);
      text[i] = static_cast<char>('1' + count++);
    }
  }
  (first ? page.m_footnoteCount1 : page.m_footnoteCount2) = count;
  page.SetText(id, text);
}

std::string PictureName(const std::string& prefix, int page, int section) {
  // Page and section come in counted from 0 and go out counted from 1: prefix "IMG", page 0,
  // section 1 gives "IMG_P1_2.svg".
  return prefix + "_P" + std::to_string(page + 1) + "_" + std::to_string(section + 1) + ".svg";
}

// Exactly size bytes of Windows-1252 text: words, or one word without a
// space to break it.
std::string Filled(std::size_t size, bool oneWord) {
  // Converted before it is repeated, so that the cut below falls between characters and not inside
  // a UTF-8 sequence.
  const std::string unit =
      Ansi(oneWord ? "Donaudampfschifffahrtskapitänsmützenständerçœž" : "Große Bienen über Málaga – ");
  std::string text;
  while (text.size() < size)
    text += unit;
  // The last repeat is cut wherever the size falls. The words are 27 bytes long, so for 255 ten
  // repeats make 270, and the cut text ends in "Große Bienen".
  text.resize(size);
  return text;
}

// A text of the longest size the text page takes: lines of words, one line
// of a single long word, and four footnote marks.
std::string FilledText(std::size_t size) {
  std::string text;
  for (int line = 0; text.size() < size; ++line) {
    // The second line is the long unbroken word. With marks and line breaks counted, the four
    // marks land at bytes 380, 983, 1366 and 1749, so a size of 1749 or less would lose some.
    text += line == 1 ? Filled(600, true) : Filled(380, false);
    if (line < 4)
      text += "^";
    text += "\r\n";
  }
  text.resize(size);
  // If the cut splits a line break, its lone '\r' becomes a full stop, which keeps the exact size.
  // back() needs a character, so size must be above 0.
  if (text.back() == '\r')
    text.back() = '.';
  return text;
}

} // namespace

std::vector<SamplePicture> FillSampleProject(CWebProject& project, const std::string& prefix) {
  // A type outside 0 to 2 takes the first sample's content instead of reading past the array.
  const Sample& sample = kSamples[project.m_type >= 0 && project.m_type < 3 ? project.m_type : 0];
  const bool footnotes = project.m_type == PROJECT_REPORT;
  std::vector<SamplePicture> pictures;
  for (int p = 0; p < 3; ++p) {
    PageRecord& page = project.m_pages[static_cast<std::size_t>(p)];
    if (p == 0) {
      page.SetText(ELEMENT_AUTHOR, Ansi(sample.author));
      page.SetText(ELEMENT_DATE, Ansi(sample.date));
    }
    page.SetText(ELEMENT_HEADLINE, Ansi(sample.pages[p].headline));
    for (int s = 0; s < 2; ++s) {
      // The ids below are chosen by section, so both sections share one path through the loop.
      const Section& section = sample.pages[p].sections[s];
      const int title = s == 0 ? ELEMENT_TITLE1 : ELEMENT_TITLE2;
      const int text = s == 0 ? ELEMENT_TEXT1 : ELEMENT_TEXT2;
      const int caption = s == 0 ? ELEMENT_CAPTION1 : ELEMENT_CAPTION2;
      const int picture = s == 0 ? ELEMENT_PICTURE1 : ELEMENT_PICTURE2;
      // The notes are reached as firstNote + n, which needs the four footnote ids of a text to be
      // consecutive.
      const int firstNote = s == 0 ? ELEMENT_TEXT1_FOOTNOTE1 : ELEMENT_TEXT2_FOOTNOTE1;
      page.SetText(title, Ansi(section.title));
      if (footnotes) {
        // The text is converted first: in "Maëlle^" the mark is then at byte 6, where in UTF-8 it
        // would be at 7.
        SetMarkedText(page, text, Ansi(section.text));
        for (int n = 0; n < 4; ++n)
          if (section.notes[n])
            page.SetText(firstNote + n, Ansi(section.notes[n]));
      } else {
        std::string plain = Ansi(section.text);
        // Without footnotes a mark would show as a plain '^', so it is taken out and the text
        // closes up.
        std::erase(plain, '^');
        page.SetText(text, plain);
      }
      page.SetText(caption, Ansi(section.caption));
      // The name on the page and the returned name must be the same string, or the page would
      // refer to a picture that is not written. The drawing is plain ASCII and needs no
      // conversion.
      if (section.svg) {
        const std::string name = PictureName(prefix, p, s);
        page.SetText(picture, name);
        pictures.push_back({name, section.svg});
      }
    }
  }
  return pictures;
}

std::vector<SamplePicture> FillFullProject(CWebProject& project, const std::string& prefix) {
  // What the boxes for the short elements and the text page take.
  constexpr std::size_t field = 255;
  // Counted in bytes of Windows-1252, line breaks included.
  constexpr std::size_t textSize = 65535;
  const bool footnotes = project.m_type == PROJECT_REPORT;
  std::vector<SamplePicture> pictures;
  for (int p = 0; p < 3; ++p) {
    PageRecord& page = project.m_pages[static_cast<std::size_t>(p)];
    // Unlike the sample fill, this sets author and date on all three pages, to bring each element
    // to its limit.
    page.SetText(ELEMENT_AUTHOR, Filled(field, true));
    page.SetText(ELEMENT_DATE, Filled(field, false));
    // The unbroken word goes to the second page's headline; below, it goes to the first title, the
    // second caption and the first and third notes. Pages thus show both wrapping and overlong
    // words.
    page.SetText(ELEMENT_HEADLINE, Filled(field, p == 1));
    for (int s = 0; s < 2; ++s) {
      const int text = s == 0 ? ELEMENT_TEXT1 : ELEMENT_TEXT2;
      const int firstNote = s == 0 ? ELEMENT_TEXT1_FOOTNOTE1 : ELEMENT_TEXT2_FOOTNOTE1;
      page.SetText(s == 0 ? ELEMENT_TITLE1 : ELEMENT_TITLE2, Filled(field, s == 0));
      page.SetText(s == 0 ? ELEMENT_CAPTION1 : ELEMENT_CAPTION2, Filled(field, s == 1));
      std::string body = FilledText(textSize);
      if (footnotes) {
        SetMarkedText(page, text, body);
        for (int n = 0; n < 4; ++n)
          page.SetText(firstNote + n, Filled(field, n % 2 == 0));
      } else {
        // Replaced rather than erased, so the text keeps its full 65535 bytes.
        std::replace(body.begin(), body.end(), '^', '!');
        page.SetText(text, body);
      }
      const std::string name = PictureName(prefix, p, s);
      page.SetText(s == 0 ? ELEMENT_PICTURE1 : ELEMENT_PICTURE2, name);
      // Every section gets a picture here, so six come back, where the sample fill returns five.
      pictures.push_back({name, s == 0 ? kBee : kFlower});
    }
  }
  return pictures;
}
