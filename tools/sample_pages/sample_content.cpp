#include "tools/sample_pages/sample_content.h"

#include <array>

namespace {

// One section: title, text (a '^' stands for a footnote mark), caption and
// the picture's drawing.
struct Section {
  const char* title;
  const char* text;
  const char* caption;
  const char* notes[4];
  const char* svg;
};

struct SamplePage {
  const char* headline;
  Section sections[2];
};

struct Sample {
  const char* author;
  const char* date;
  SamplePage pages[3];
};

#define SVG_OPEN                                                                                             \
  "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 320 220\" width=\"320\" height=\"220\">"

const char* const kFlower = SVG_OPEN
    "<rect width=\"320\" height=\"220\" fill=\"#bfe6ff\"/><rect y=\"160\" width=\"320\" height=\"60\" "
    "fill=\"#6cbf4b\"/>"
    "<path d=\"M160 200V110\" stroke=\"#2e7d32\" stroke-width=\"8\"/>"
    "<g fill=\"#ff8fb1\"><circle cx=\"160\" cy=\"70\" r=\"26\"/><circle cx=\"200\" cy=\"95\" r=\"26\"/>"
    "<circle cx=\"185\" cy=\"138\" r=\"26\"/><circle cx=\"135\" cy=\"138\" r=\"26\"/><circle cx=\"120\" "
    "cy=\"95\" r=\"26\"/></g>"
    "<circle cx=\"160\" cy=\"105\" r=\"22\" fill=\"#ffd23f\"/></svg>";
const char* const kBee = SVG_OPEN "<rect width=\"320\" height=\"220\" fill=\"#fff4c2\"/>"
                                  "<ellipse cx=\"135\" cy=\"80\" rx=\"40\" ry=\"26\" fill=\"#e3f2fd\" "
                                  "stroke=\"#90a4ae\" stroke-width=\"3\"/>"
                                  "<ellipse cx=\"185\" cy=\"80\" rx=\"40\" ry=\"26\" fill=\"#e3f2fd\" "
                                  "stroke=\"#90a4ae\" stroke-width=\"3\"/>"
                                  "<ellipse cx=\"160\" cy=\"130\" rx=\"70\" ry=\"45\" fill=\"#ffc107\"/>"
                                  "<g fill=\"#3e2723\"><rect x=\"128\" y=\"88\" width=\"16\" "
                                  "height=\"86\"/><rect x=\"166\" y=\"86\" width=\"16\" height=\"90\"/>"
                                  "<circle cx=\"222\" cy=\"120\" r=\"8\"/></g></svg>";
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
const char* const kBall =
    SVG_OPEN "<rect width=\"320\" height=\"220\" fill=\"#43a047\"/><path d=\"M0 150H320\" stroke=\"#fff\" "
             "stroke-width=\"4\"/>"
             "<circle cx=\"160\" cy=\"110\" r=\"60\" fill=\"#fff\" stroke=\"#222\" stroke-width=\"4\"/>"
             "<path d=\"M160 80l28 20-10 32h-36l-10-32z\" fill=\"#222\"/></svg>";
const char* const kCat = SVG_OPEN
    "<rect width=\"320\" height=\"220\" fill=\"#ffe0b2\"/>"
    "<path d=\"M105 70L120 20L150 60ZM215 70L200 20L170 60Z\" fill=\"#ef6c00\"/>"
    "<circle cx=\"160\" cy=\"110\" r=\"70\" fill=\"#fb8c00\"/>"
    "<g fill=\"#263238\"><circle cx=\"135\" cy=\"100\" r=\"9\"/><circle cx=\"185\" cy=\"100\" r=\"9\"/></g>"
    "<path d=\"M150 130h20l-10 10z\" fill=\"#d81b60\"/>"
    "<path d=\"M90 135h45M90 150h45M185 135h45M185 150h45\" stroke=\"#263238\" stroke-width=\"3\"/></svg>";
const char* const kBike =
    SVG_OPEN "<rect width=\"320\" height=\"220\" fill=\"#e1f5fe\"/>"
             "<g fill=\"none\" stroke=\"#1565c0\" stroke-width=\"8\"><circle cx=\"90\" cy=\"140\" "
             "r=\"45\"/><circle cx=\"230\" cy=\"140\" r=\"45\"/>"
             "<path d=\"M90 140L140 80H210L230 140M140 80L160 140H90M205 60h25\"/></g></svg>";

const Sample kSamples[3] = {
    // Report
    {"Maya Patel",
     "12 May 2024",
     {{"The Amazing Honey Bee",
       {{"How bees live",
         "A honey bee colony can have up to 60,000 bees.^ They all live together in a hive.\r\n"
         "The queen lays the eggs. The worker bees clean, build and look for food.^\r\n\r\n"
         "Drones are the male bees.",
         "A busy worker bee called \"Buzz\" & her sisters",
         {"Bees of the World, page 12.", "Our visit to the bee farm in March."},
         kBee},
        {"Bees and flowers",
         "Bees drink nectar from flowers and carry pollen from one flower to the next.^\r\n"
         "A bee is small, but its work is big: one bee < one hive & \"every bee counts\".\r\n"
         "Without bees many fruits would not grow.^",
         "An apple blossom",
         {"The school library's flower book.", "Mr Jones, our science teacher."},
         kFlower}}},
      {"Making honey",
       {{"From nectar to honey",
         "Bees store nectar in wax cells.^ They fan it with their wings until it is thick.\r\nThen they "
         "close the cell.",
         "Wax cells in a hive",
         {"A beekeeper told us this."},
         kBee},
        {"Who eats honey?", "People, bears and badgers love honey!", "A garden flower", {}, kFlower}}},
      {"Saving the bees and what every pupil in our class can do about it, step by step, at home, at school "
       "and in the park and what every pupil in our class can do about it, step by step, at home, at school "
       "and in the park and what every pupil in our class can d",
       {{"What we can do",
         "Plant flowers.\r\nDo not spray poison on weeds.\r\nBuild a bee hotel.",
         "Flowers for bees",
         {},
         kFlower},
        {"Thank you", "\xA9 2024 Maya Patel. All pictures drawn by me.", "Me as a bee", {}, kBee}}}}},
    // Newsletter
    {"Class 4B",
     "Spring term 2024",
     {{"Oak Street School News",
       {{"Our new playground",
         "The new playground opened on Monday!\r\nIt has a climbing wall, two slides and a big "
         "sandpit.\r\n\r\n"
         "Please be careful on the wall.",
         "Our school & the \"big\" field < 1 km away",
         {},
         kSchool},
        {"Football match",
         "We won 3 to 2 against Hill Road School.\r\nScore: 3 > 2 & 2 < 3. \"Well done, everybody!\"",
         "The match ball",
         {},
         kBall}}},
      {"Clubs and trips",
       {{"Art club",
         "Art club meets on Wednesdays after lunch.\r\nBring an old shirt.",
         "The art room",
         {},
         kSchool},
        {"Trip to the zoo",
         "Class 4B visits the zoo on 3 June.\r\nDo not forget your packed lunch.",
         "Tickets please",
         {},
         kBall}}},
      {"Puzzle corner and what every pupil in our class can do about it, step by step, at home, at school "
       "and in the park and what every pupil in our class can do about it, step by step, at home, at school "
       "and in the park and what every pupil in our class can do ",
       {{"Riddle", "What has keys but cannot open locks?\r\n(Answer: a piano.)", "Think hard", {}, kSchool},
        {"Editors", "\xA9 2024 Class 4B, Oak Street School.", "Our team", {}, kBall}}}}},
    // Personal
    {"Sam Okafor",
     "1 April 2024",
     {{"All About Me",
       {{"Hello!",
         "My name is Sam and I am ten years old. Sam & Ginger say \"hi\" < 3 times a day.\r\nI live with my "
         "mum, my sister and our cat Ginger.\r\n\r\n"
         "My favourite colour is orange.",
         "Ginger, our cat, says \"miaow\" & purrs < 5 minutes later",
         {},
         kCat},
        {"My hobbies",
         "I like riding my bike, drawing comics and playing chess.",
         "My blue bike",
         {},
         kBike}}},
      {"My pet",
       {{"Ginger",
         "Ginger is three years old.\r\nShe sleeps all day and plays all night.",
         "Ginger asleep",
         {},
         kCat},
        {"Cat facts", "Cats sleep for about 14 hours a day.", "A cat's favourite place", {}, kCat}}},
      {"My bike rides and what every pupil in our class can do about it, step by step, at home, at school "
       "and in the park and what every pupil in our class can do about it, step by step, at home, at school "
       "and in the park and what every pupil in our class can do ",
       {{"Around the lake",
         "Last summer I rode all the way around the lake.\r\nIt took two hours!",
         "Ready to go",
         {},
         kBike},
        {"Thanks for visiting", "\xA9 2024 Sam Okafor.", "See you soon", {}, kBike}}}}},
};

// Stores a text whose '^' marks become the footnote digits 1 to 4, and the
// mark positions with it.
void SetMarkedText(PageRecord& page, int id, std::string text) {
  const bool first = id == ELEMENT_TEXT1;
  auto& positions = first ? page.m_footnotePos1 : page.m_footnotePos2;
  int count = 0;
  for (std::size_t i = 0; i < text.size() && count < 4; ++i) {
    if (text[i] == '^') {
      positions[static_cast<std::size_t>(count)] = static_cast<int>(i);
      text[i] = static_cast<char>('1' + count++);
    }
  }
  (first ? page.m_footnoteCount1 : page.m_footnoteCount2) = count;
  page.SetText(id, text);
}

} // namespace

std::vector<SamplePicture> FillSampleProject(CWebProject& project, const std::string& prefix) {
  const Sample& sample = kSamples[project.m_type >= 0 && project.m_type < 3 ? project.m_type : 0];
  const bool footnotes = project.m_type == PROJECT_REPORT;
  std::vector<SamplePicture> pictures;
  for (int p = 0; p < 3; ++p) {
    PageRecord& page = project.m_pages[static_cast<std::size_t>(p)];
    if (p == 0) {
      page.SetText(ELEMENT_AUTHOR, sample.author);
      page.SetText(ELEMENT_DATE, sample.date);
    }
    page.SetText(ELEMENT_HEADLINE, sample.pages[p].headline);
    for (int s = 0; s < 2; ++s) {
      const Section& section = sample.pages[p].sections[s];
      const int title = s == 0 ? ELEMENT_TITLE1 : ELEMENT_TITLE2;
      const int text = s == 0 ? ELEMENT_TEXT1 : ELEMENT_TEXT2;
      const int caption = s == 0 ? ELEMENT_CAPTION1 : ELEMENT_CAPTION2;
      const int picture = s == 0 ? ELEMENT_PICTURE1 : ELEMENT_PICTURE2;
      const int firstNote = s == 0 ? ELEMENT_TEXT1_FOOTNOTE1 : ELEMENT_TEXT2_FOOTNOTE1;
      page.SetText(title, section.title);
      if (footnotes) {
        SetMarkedText(page, text, section.text);
        for (int n = 0; n < 4; ++n)
          if (section.notes[n])
            page.SetText(firstNote + n, section.notes[n]);
      } else {
        std::string plain = section.text;
        std::erase(plain, '^');
        page.SetText(text, plain);
      }
      page.SetText(caption, section.caption);
      const std::string name = prefix + "_P" + std::to_string(p + 1) + "_" + std::to_string(s + 1) + ".svg";
      page.SetText(picture, name);
      pictures.push_back({name, section.svg});
    }
  }
  return pictures;
}
