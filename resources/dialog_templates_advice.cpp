// Templates of the nine advice dialogs: one frame, their own texts and topic
// picture.
#include "resources/dialog_template.h"
#include "resources/dialog_templates_internal.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {
using enum ControlKind;
constexpr unsigned kTab = kStyleTabStop;
constexpr unsigned kAdviceStyle = kDialogSysMenu | kDialogAppWindow;

constexpr ControlTemplate kFrame[] = {
    {1, DefPushButton, "Close", 280, 180, 50, 14, kTab},
    {2017, PushButton, "&Print", 10, 180, 50, 14, kTab},
    {kNoId, HorzLine, "", 10, 170, 320, 1},
    {kNoId, VertLine, "", 130, 50, 1, 115},
    {1200, Bitmap, "", 10, 5, 145, 41},
    {1201, Bitmap, "", 265, 5, 65, 41},
};

// The shared frame followed by a dialog's own controls.
template <std::size_t N>
constexpr std::array<ControlTemplate, std::size(kFrame) + N> WithFrame(const ControlTemplate (&own)[N]) {
  std::array<ControlTemplate, std::size(kFrame) + N> all{};
  std::ranges::copy(kFrame, all.begin());
  std::ranges::copy(own, all.begin() + std::size(kFrame));
  return all;
}

constexpr auto kBuilder = WithFrame({
    {1202, Bitmap, "", 195, 100, 77, 65},
    {1106, Text,
     "A web page is made of elements: titles, pictures, captions and text. Work on one at a time, but plan "
     "ahead.",
     10, 50, 105, 45},
    {1107, Text,
     "Before you start, think about what your page should tell people. Then choose pictures and words that "
     "say it.",
     10, 95, 105, 45},
    {1105, Text,
     "You can type anything and choose any picture. Click View Page to see how your page looks. To change an "
     "element, click it again on the page picture.",
     140, 50, 185, 45},
});

constexpr auto kType = WithFrame({
    {1202, Bitmap, "", 180, 85, 107, 74},
    {1106, Text,
     "Choose Report if your page is about a topic you have found out about. Choose Newsletter if your page "
     "passes on news or information.",
     10, 50, 105, 110},
    {1105, Text,
     "When you want to use a Web page to tell others about yourself - your life, friends, family, "
     "activities, "
     "or other interesting facts, choose Personal.",
     140, 50, 185, 25},
});

constexpr auto kStyle = WithFrame({
    {1202, Bitmap, "", 180, 80, 102, 77},
    {1106, Text,
     "A style gives your page its look and feel: colorful and bold, simple and elegant, or daring and "
     "different.",
     10, 50, 105, 110},
    {1105, Text, "Choose the style that suits your subject, or simply one that you like.", 140, 50, 185, 20},
});

constexpr auto kTitle = WithFrame({
    {1202, Bitmap, "", 195, 70, 69, 83},
    {1107, Text,
     "A title is the label of a section. It tells briefly and exactly what the section is about. Readers "
     "often "
     "decide by the title whether to read on.",
     10, 50, 105, 50},
    {1106, Text,
     "Write a title that will catch the reader's attention and make him or her want to read that section of "
     "your Web page.",
     10, 105, 105, 50},
    {1105, Text, "Type a title into the text entry box, then click OK.", 140, 50, 185, 10},
});

constexpr auto kHeader = WithFrame({
    {1202, Bitmap, "", 205, 100, 57, 62},
    {1106, Text,
     "The header shows the most important facts about your page. Pages made with Folivo always have a "
     "designed "
     "picture in the header.",
     10, 50, 105, 110},
    {1105, Text,
     "A header can also show your name, the date you made the page, or a headline. Type what you want to "
     "appear, then click OK.",
     140, 50, 185, 45},
});

constexpr auto kPicture = WithFrame({
    {1202, Bitmap, "", 200, 105, 64, 59},
    {1107, Text,
     "Pictures catch the reader's eye or show the main point of a section. Choose a picture that matches "
     "what "
     "the section is about.",
     10, 50, 105, 50},
    {1106, Text,
     "If you plan to publish your pages on the Internet, then include only pictures that you own.", 10, 105,
     105, 50},
    {1105, Text,
     "If your pages are just for you or for homework, write the name of the picture's owner and the date of "
     "the owner's rights in the caption area.",
     140, 50, 190, 30},
    {1108, Text, "You may also want use the caption area to briefly describe the picture.", 140, 80, 185, 20},
});

constexpr auto kCaption = WithFrame({
    {1202, Bitmap, "", 195, 90, 81, 74},
    {1106, Text,
     "The caption tells the reader about the picture and gives credit to its owner: click the \"\xA9\" "
     "button, "
     "then type the date and the owner's name.",
     10, 50, 105, 110},
    {1105, Text,
     "A caption can also explain the picture, for example the names of the people in it or the name of the "
     "place it shows.",
     140, 50, 185, 35},
});

constexpr auto kFinish = WithFrame({
    {1202, Bitmap, "", 185, 85, 91, 70},
    {1106, Text,
     "To publish your pages on the Internet, ask an Internet Service Provider. Once they are published, "
     "anyone "
     "in the world can see them.",
     10, 50, 105, 110},
    {1105, Text,
     "If you publish your Web pages on the Internet, do NOT include your age, phone number, home address, "
     "hometown, school name or e-mail address on them.",
     140, 50, 185, 30},
});

constexpr auto kText = WithFrame({
    {1202, Bitmap, "", 205, 105, 58, 53},
    {1106, Text,
     "Your text carries the message of your page. Type it, copy and paste it, or insert a file into the text "
     "box, then click OK. To add a footnote, click where it belongs and click Add/Change Footnote.",
     10, 50, 105, 110},
    {1105, Text,
     "To delete a footnote, delete its number from the text box. To move one, select its number, click Cut, "
     "click where it should go and click Paste.",
     140, 50, 185, 50},
});
} // namespace

const DialogTemplate kAdviceBuilderTemplate{216, "IDD_ADVICE_BUILDER", "Folivo", 337,
                                            202, kAdviceStyle,         kBuilder};
const DialogTemplate kAdviceTypeTemplate{217, "IDD_ADVICE_TYPE", "Folivo", 337, 202, kAdviceStyle, kType};
const DialogTemplate kAdviceStyleTemplate{218, "IDD_ADVICE_STYLE", "Folivo", 337, 202, kAdviceStyle, kStyle};
const DialogTemplate kAdviceTitleTemplate{219, "IDD_ADVICE_TITLE", "Folivo", 337, 202, kAdviceStyle, kTitle};
const DialogTemplate kAdviceHeaderTemplate{220, "IDD_ADVICE_HEADER", "Folivo", 337,
                                           202, kAdviceStyle,        kHeader};
const DialogTemplate kAdvicePictureTemplate{222, "IDD_ADVICE_PICTURE", "Folivo", 337,
                                            202, kAdviceStyle,         kPicture};
const DialogTemplate kAdviceCaptionTemplate{223, "IDD_ADVICE_CAPTION", "Folivo", 337,
                                            202, kAdviceStyle,         kCaption};
const DialogTemplate kAdviceFinishTemplate{224, "IDD_ADVICE_FINISH", "Folivo", 337,
                                           202, kAdviceStyle,        kFinish};
const DialogTemplate kAdviceTextTemplate{225, "IDD_ADVICE_TEXT", "Folivo", 337, 202, kAdviceStyle, kText};
