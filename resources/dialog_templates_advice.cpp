// Templates of the nine advice dialogs: one frame, their own texts and topic
// picture.
#include "resources/dialog_template.h"
#include "resources/dialog_templates_internal.h"
#include "resources/resource_ids.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {
using enum ControlKind;
// Window bits shared by the nine templates at the end; kStyle below is a control list, not a set
// of bits.
constexpr unsigned kAdviceStyle = kDialogSysMenu | kDialogAppWindow;

// The frame splits the dialog into two columns at x 130, from y 50 down to 165. Own texts go left
// at x 10 to 115 or right from x 140, and everything of a dialog's own has to end above the
// separator at y 170. The buttons below it end at y 194, inside the height of 202. These entries
// come first in each list, so a change here reaches all nine dialogs.
constexpr ControlTemplate kFrame[] = {
    {IDOK, DefPushButton, "Close", 280, 180, 50, 14, kTab},
    {IDC_PRINT_ADVICE, PushButton, "&Print", 10, 180, 50, 14, kTab},
    {kNoId, HorzLine, "", 10, 170, 320, 1},
    {kNoId, VertLine, "", 130, 50, 1, 115},
    {IDC_BANNER, Bitmap, "", 10, 5, 145, 41},
    {IDC_CORNER_PICTURE, Bitmap, "", 265, 5, 65, 41},
};

// The shared frame followed by a dialog's own controls.
template <std::size_t N>
constexpr std::array<ControlTemplate, std::size(kFrame) + N> WithFrame(const ControlTemplate (&own)[N]) {
  // The size is the frame's six entries plus the N deduced from the braced list, so four own
  // controls make ten. Until the copies run, the value-initialised entries hold a null text, which
  // ControlTemplate forbids; the two copies together fill every slot.
  std::array<ControlTemplate, std::size(kFrame) + N> all{};
  std::ranges::copy(kFrame, all.begin());
  // Own controls start at index 6, right behind the frame.
  std::ranges::copy(own, all.begin() + std::size(kFrame));
  return all;
}

// The two left texts share the column, y 50 to 95 and 95 to 140. On the right the text ends at y
// 95 and the picture starts at 100. A bitmap control takes the size of its bitmap, so the 77 by 65
// given here only reserves room, down to y 165.
constexpr auto kBuilder = WithFrame({
    {IDC_ADVICE_TOPIC, Bitmap, "", 195, 100, 77, 65},
    {IDC_TEXT2, Text,
     "A web page is made of elements: titles, pictures, captions and text. Work on one at a time, but plan ahead.",
     10, 50, 105, 45},
    {IDC_TEXT3, Text,
     "Before you start, think about what your page should tell people. Then choose pictures and words that say it.",
     10, 95, 105, 45},
    {IDC_TEXT1, Text,
     "You can type anything and choose any picture. Click View Page to see how your page looks. To change an element, click it again on the page picture.",
     140, 50, 185, 45},
});

// One text fills the left column from y 50 to 160. The right text ends at y 75, ten units above
// the picture.
constexpr auto kType = WithFrame({
    {IDC_ADVICE_TOPIC, Bitmap, "", 180, 85, 107, 74},
    {IDC_TEXT2, Text,
     "Choose Report if your page is about a topic you have found out about. Choose Newsletter if your page passes on news or information.",
     10, 50, 105, 110},
    {IDC_TEXT1, Text,
     "When you want to use a Web page to tell others about yourself - your life, friends, family, activities, or other interesting facts, choose Personal.",
     140, 50, 185, 25},
});

// The short right text needs only y 50 to 70, so the picture can start at 80 and end at 157.
constexpr auto kStyle = WithFrame({
    {IDC_ADVICE_TOPIC, Bitmap, "", 180, 80, 102, 77},
    {IDC_TEXT2, Text,
     "A style gives your page its look and feel: colorful and bold, simple and elegant, or daring and different.",
     10, 50, 105, 110},
    {IDC_TEXT1, Text, "Choose the style that suits your subject, or simply one that you like.", 140, 50, 185,
     20},
});

// The tallest topic picture, 83 units, fits because the right text is a single line of 10: it runs
// from y 70 to 153.
constexpr auto kTitle = WithFrame({
    {IDC_ADVICE_TOPIC, Bitmap, "", 195, 70, 69, 83},
    {IDC_TEXT3, Text,
     "A title is the label of a section. It tells briefly and exactly what the section is about. Readers often decide by the title whether to read on.",
     10, 50, 105, 50},
    {IDC_TEXT2, Text,
     "Write a title that will catch the reader's attention and make him or her want to read that section of your Web page.",
     10, 105, 105, 50},
    {IDC_TEXT1, Text, "Type a title into the text entry box, then click OK.", 140, 50, 185, 10},
});

// The right text takes y 50 to 95, leaving 100 to 162 for the picture.
constexpr auto kHeader = WithFrame({
    {IDC_ADVICE_TOPIC, Bitmap, "", 205, 100, 57, 62},
    {IDC_TEXT2, Text,
     "The header shows the most important facts about your page. Pages made with Folivo always have a designed picture in the header.",
     10, 50, 105, 110},
    {IDC_TEXT1, Text,
     "A header can also show your name, the date you made the page, or a headline. Type what you want to appear, then click OK.",
     140, 50, 185, 45},
});

// The only advice dialog with two texts in the right column: IDC_TEXT4 starts at y 80, exactly
// where IDC_TEXT1 ends, and the picture follows at 105. A longer first text would need both of
// them moved.
constexpr auto kPicture = WithFrame({
    {IDC_ADVICE_TOPIC, Bitmap, "", 200, 105, 64, 59},
    {IDC_TEXT3, Text,
     "Pictures catch the reader's eye or show the main point of a section. Choose a picture that matches what the section is about.",
     10, 50, 105, 50},
    {IDC_TEXT2, Text,
     "If you plan to publish your pages on the Internet, then include only pictures that you own.", 10, 105,
     105, 50},
    {IDC_TEXT1, Text,
     "If your pages are just for you or for homework, write the name of the picture's owner and the date of the owner's rights in the caption area.",
     140, 50, 190, 30},
    {IDC_TEXT4, Text, "You may also want use the caption area to briefly describe the picture.", 140, 80, 185,
     20},
});

constexpr auto kCaption = WithFrame({
    {IDC_ADVICE_TOPIC, Bitmap, "", 195, 90, 81, 74},
    {IDC_TEXT2, Text,
     "The caption tells the reader about the picture and gives credit to its owner: click the \"\xA9\" button, then type the date and the owner's name.",
     10, 50, 105, 110},
    {IDC_TEXT1, Text,
     "A caption can also explain the picture, for example the names of the people in it or the name of the place it shows.",
     140, 50, 185, 35},
});

// The right text ends at y 80 and the picture takes 85 to 155.
constexpr auto kFinish = WithFrame({
    {IDC_ADVICE_TOPIC, Bitmap, "", 185, 85, 91, 70},
    {IDC_TEXT2, Text,
     "To publish your pages on the Internet, ask an Internet Service Provider. Once they are published, anyone in the world can see them.",
     10, 50, 105, 110},
    {IDC_TEXT1, Text,
     "If you publish your Web pages on the Internet, do NOT include your age, phone number, home address, hometown, school name or e-mail address on them.",
     140, 50, 185, 30},
});

// The longest right text, 50 units high, ends at y 100, so the picture starts lowest together with
// the one in kPicture, at 105.
constexpr auto kText = WithFrame({
    {IDC_ADVICE_TOPIC, Bitmap, "", 205, 105, 58, 53},
    {IDC_TEXT2, Text,
     "Your text carries the message of your page. Type it, copy and paste it, or insert a file into the text box, then click OK. To add a footnote, click where it belongs and click Add/Change Footnote.",
     10, 50, 105, 110},
    {IDC_TEXT1, Text,
     "To delete a footnote, delete its number from the text box. To move one, select its number, click Cut, click where it should go and click Paste.",
     140, 50, 185, 50},
});
} // namespace

// A const object at namespace scope is local to its file unless already declared extern, so the
// include that declares these templates must stay for the table of all templates to link. The
// controls span only views the array, which is static and therefore outlives every use.
const DialogTemplate kAdviceBuilderTemplate{
    IDD_ADVICE_BUILDER, "IDD_ADVICE_BUILDER", "Folivo", 337, 202, kAdviceStyle, kBuilder};
const DialogTemplate kAdviceTypeTemplate{
    IDD_ADVICE_TYPE, "IDD_ADVICE_TYPE", "Folivo", 337, 202, kAdviceStyle, kType};
const DialogTemplate kAdviceStyleTemplate{
    IDD_ADVICE_STYLE, "IDD_ADVICE_STYLE", "Folivo", 337, 202, kAdviceStyle, kStyle};
const DialogTemplate kAdviceTitleTemplate{
    IDD_ADVICE_TITLE, "IDD_ADVICE_TITLE", "Folivo", 337, 202, kAdviceStyle, kTitle};
const DialogTemplate kAdviceHeaderTemplate{
    IDD_ADVICE_HEADER, "IDD_ADVICE_HEADER", "Folivo", 337, 202, kAdviceStyle, kHeader};
const DialogTemplate kAdvicePictureTemplate{
    IDD_ADVICE_PICTURE, "IDD_ADVICE_PICTURE", "Folivo", 337, 202, kAdviceStyle, kPicture};
const DialogTemplate kAdviceCaptionTemplate{
    IDD_ADVICE_CAPTION, "IDD_ADVICE_CAPTION", "Folivo", 337, 202, kAdviceStyle, kCaption};
const DialogTemplate kAdviceFinishTemplate{
    IDD_ADVICE_FINISH, "IDD_ADVICE_FINISH", "Folivo", 337, 202, kAdviceStyle, kFinish};
const DialogTemplate kAdviceTextTemplate{
    IDD_ADVICE_TEXT, "IDD_ADVICE_TEXT", "Folivo", 337, 202, kAdviceStyle, kText};
