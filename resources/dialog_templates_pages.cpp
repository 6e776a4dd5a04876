// Templates of the eleven wizard pages.
#include "resources/dialog_template.h"
#include "resources/dialog_templates_internal.h"
#include "resources/resource_ids.h"

namespace {
using enum ControlKind;
// For the three boxes of the header page and the title box, which take one line each. There is no
// kStyleMultiline, and kStyleAutoHScroll lets a text longer than the 200-unit box scroll sideways
// instead of stopping at its edge. The tab stop is already included, so the rows that use this do
// not add kTab.
constexpr unsigned kSingleLineRich = kStyleBorder | kStyleTabStop | kStyleAutoHScroll;

// This page has no Back or Next, and Close is its only push button. The texts say "click this
// button", but what they point at are the two Bitmap rows, so the code has to react to clicks on
// those pictures. Each picture belongs to a caption and a text to its right: the first block
// starts at y 75, the second at y 147, and the rows of a block have to move together. Rows with
// kNoId share one id, so code cannot pick out a single one of them by id.
constexpr ControlTemplate kWelcome[] = {
    {IDC_EXIT, PushButton, "Close", 330, 235, 50, 14, kTab},
    {kNoId, HorzLine, "", 0, 225, 380, 1},
    {kNoId, VertLine, "", 155, 45, 1, 175},
    {IDC_BANNER, Bitmap, "", 0, 0, 275, 41},
    {IDC_CORNER_PICTURE, Bitmap, "", 300, 0, 65, 58},
    {IDC_NEW_PROJECT_PICTURE, Bitmap, "", 175, 75, 60, 50},
    {IDC_MODIFY_PROJECT_PICTURE, Bitmap, "", 175, 147, 60, 50},
    {IDC_TEXT1, Text, "Welcome to Folivo, a tool that helps you easily make Web pages.", 0, 50, 140, 20},
    {IDC_TEXT3, Text,
     "You can show the pages to your friends and family, hand them in to your teacher on a diskette, or even "
     "post them on the World Wide Web or through your ISP (Internet Service Provider).",
     0, 75, 135, 42},
    {IDC_NEW_PROJECT_CAPTION, Text, "Make a New Project ", 247, 75, 128, 14},
    {IDC_NEW_PROJECT_TEXT, Text, "If you want to use Folivo to make a new Web page, click this button.", 247,
     91, 104, 32},
    {IDC_MODIFY_PROJECT_CAPTION, Text, "Modify an Existing Project ", 245, 147, 130, 14},
    {IDC_MODIFY_PROJECT_TEXT, Text,
     "If you want to use Folivo to modify a Web page you have already made, click this button.", 245, 162,
     109, 37},
    {IDC_TEXT4, Text,
     "Your project can contain up to three Web pages, and the wizard automatically links them together.", 0,
     125, 140, 42},
};

// There is no edit box here: the name is asked for after a click on the folder picture, so
// IDC_FOLDER_HINT has to stay next to it. Neither the row order nor the numbers in the IDC_TEXT
// names give the reading order; only y does. From top to bottom the texts are TEXT3 (50), TEXT5
// (80), TEXT4 (105), TEXT2 (145) and TEXT1 (170). The extension .fvw named in TEXT5 is also in the
// IDS_PROJECT_FILTER string, and the two must agree.
constexpr ControlTemplate kNameProject[] = {
    {IDC_BACK, PushButton, "&Back", 210, 235, 50, 14, kTab},
    {IDC_NEXT, PushButton, "&Next", 270, 235, 50, 14, kTab},
    {IDC_EXIT, PushButton, "Cancel", 330, 235, 50, 14, kTab},
    {kNoId, HorzLine, "", 0, 225, 380, 1},
    {kNoId, VertLine, "", 160, 45, 1, 175},
    {IDC_FOLDER_PICTURE, Bitmap, "", 205, 95, 140, 95},
    {IDC_BANNER, Bitmap, "", 0, 0, 279, 41},
    {IDC_CORNER_PICTURE, Bitmap, "", 305, 0, 65, 58},
    {IDC_FOLDER_HINT, Text, "To name your project, click the picture of the folder.", 195, 70, 170, 15},
    {IDC_TEXT3, Text,
     "Before you start, your project needs a name. The wizard then makes a folder and a project file for it.",
     0, 50, 150, 30},
    {IDC_TEXT4, Text,
     "Folivo will automatically save your project file, web pages, and pictures into your folder, so "
     "that "
     "you do not accidentally lose your work.",
     0, 105, 150, 35},
    {IDC_TEXT1, Text,
     "For example, if your pages are about your hobby, use your first name and the hobby, such as AnnaHorses "
     "or TomDinosaurs.",
     0, 170, 150, 25},
    {IDC_TEXT2, Text,
     "Save your project using a name that will help you remember what the Web pages are about.", 0, 145, 150,
     20},
    {IDC_TEXT5, Text, "The project file will have the same name as the folder and the extension .fvw.", 0, 80,
     150, 20},
};

// Only the first radio row has kStyleGroup, and by the Win32 rule a group runs on from there, so
// the three buttons exclude each other as long as they stay adjacent with Report first. Sizes are
// dialog units, which differ across and down: the banner's 355 x 41 gives about 532 x 66 pixels at
// 1.5 pixels per unit across and 1.625 down. In TEXT2, \x95 is the Windows-1252 bullet; the space
// after it also ends the hex escape, which would otherwise swallow a following digit or letter
// from A to F.
constexpr ControlTemplate kProjectType[] = {
    {IDC_ADVICE, DefPushButton, "&Advice", 0, 235, 50, 14, kTab},
    {IDC_EXIT, PushButton, "Cancel", 330, 235, 50, 14, kTab},
    {IDC_NEXT, PushButton, "&Next", 270, 235, 50, 14, kTab},
    {IDC_BACK, PushButton, "&Back", 210, 235, 50, 14, kTab},
    {IDC_VIEW_EXAMPLE, PushButton, "&View Example", 285, 165, 55, 30, kTab | kStyleCenter | kStyleMultiline},
    {kNoId, HorzLine, "", 0, 225, 380, 1},
    {kNoId, VertLine, "", 160, 45, 1, 175},
    {IDC_BANNER, Bitmap, "", 0, 0, 355, 41}, // holds the 532 x 66 pixel banner
    {IDC_TYPE_SAMPLE, SunkenBitmap, "", 215, 50, 119, 86},
    {IDC_REPORT, AutoRadio, "Report", 200, 155, 60, 10, kStyleGroup | kTab},
    {IDC_NEWSLETTER, AutoRadio, "Newsletter", 200, 176, 60, 10},
    {IDC_PERSONAL, AutoRadio, "Personal", 200, 195, 60, 10},
    {IDC_TEXT1, Text,
     "To choose a type of project, click the radio button for that project type, then click Next.", 0, 135,
     130, 25},
    {IDC_TEXT3, Text, "Folivo allows you to choose from three types of projects.", 0, 50, 130, 20},
    {IDC_TEXT2, Text, "\x95 Report\n\x95 Newsletter\n\x95 Personal", 0, 75, 130, 25},
    {IDC_TEXT4, Text,
     "To view sample web pages for a type of project, select a project type, then click the View Example "
     "button.",
     0, 105, 130, 25},
};

// TEXT3 and TEXT2 are empty, so the code has to fill them before the page is of use; TEXT1 relies
// on that when it speaks of "the folder above". The right column is packed tightly: TEXT3 ends at
// 75 and TEXT2 starts at 77, TEXT2 ends at 102 and TEXT1 starts at 104, and so on down to the
// buttons at 205. A text that needs another line therefore means moving all the rows below it.
// IDC_EXIT reads "Close" here and on the welcome page, but "Cancel" on the pages between.
constexpr ControlTemplate kFinish[] = {
    {IDC_VIEW_PAGE, DefPushButton, "&View Pages", 270, 235, 50, 14, kTab},
    {IDC_ADVICE, PushButton, "&Advice", 0, 235, 50, 14, kTab},
    {IDC_PRINT_INFO, PushButton, "&Print this Information", 170, 205, 100, 14, kTab},
    {IDC_SAVE_TO_DISKETTE, PushButton, "&Save to Diskette", 280, 205, 95, 14, kTab},
    {IDC_BACK, PushButton, "&Back", 210, 235, 50, 14, kTab},
    {IDC_EXIT, PushButton, "Close", 330, 235, 50, 14, kTab},
    {kNoId, HorzLine, "", 0, 225, 380, 1},
    {kNoId, VertLine, "", 160, 45, 1, 175},
    {IDC_BANNER, Bitmap, "", 0, 0, 327, 41},
    {IDC_CORNER_PICTURE, Bitmap, "", 27, 60, 107, 86},
    {IDC_TEXT3, Text, "", 170, 50, 205, 25},
    {IDC_TEXT2, Text, "", 170, 77, 205, 25},
    {IDC_TEXT1, Text,
     "To view them in your own browser, just locate the folder above, and open one of the pages.", 170, 104,
     205, 18},
    {IDC_TEXT5, Text,
     "You can show your pages to your family and friends right from the hard drive. You can also save them "
     "onto "
     "a diskette to hand in to your teacher: put a diskette in the drive and click Save to Diskette.",
     170, 124, 205, 34},
    {IDC_TEXT4, Text, "You can even publish your web on the Internet! ", 170, 160, 205, 10},
    {IDC_TEXT7, Text, "To do so, contact your Internet Service Provider (ISP) for instructions.", 170, 171,
     205, 18},
    {IDC_TEXT6, Text, "For more information, click on Advice.", 170, 191, 205, 10},
};

// No vertical line divides this page, because the diagram starts at x 150, left of where the other
// pages draw theirs. It ends at y 219 (45 + 174), just above the line at 225, so it cannot grow
// downwards. TEXT3 is empty and only keeps room for a text set by the code. IDC_VIEW_PAGE is also
// the id of the finish page's "View Pages" button.
constexpr ControlTemplate kPageBuilder[] = {
    {IDC_BANNER, Bitmap, "", 0, 0, 295, 41},
    {IDC_PAGE_DIAGRAM, SunkenBitmap, "", 150, 45, 218, 174},
    {IDC_TEXT3, Text, "", 0, 50, 130, 20},
    {IDC_TEXT2, Text,
     "Begin by clicking any part of the page picture. A page opens where you can fill in that part of your "
     "web "
     "page.",
     0, 75, 130, 35},
    {IDC_TEXT1, Text, "To see the Web page you're creating, click View Page.", 0, 115, 130, 20},
    {IDC_TEXT4, Text, "When you've completed all Web page elements, click Next.", 0, 140, 130, 20},
    {IDC_ADVICE, PushButton, "&Advice", 0, 235, 50, 14, kTab},
    {IDC_VIEW_PAGE, DefPushButton, "&View Page", 60, 235, 50, 14, kTab},
    {IDC_BACK, PushButton, "&Back", 210, 235, 50, 14, kTab},
    {IDC_NEXT, PushButton, "&Next", 270, 235, 50, 14, kTab},
    {IDC_EXIT, PushButton, "Cancel", 330, 235, 50, 14, kTab},
    {kNoId, HorzLine, "", 0, 225, 380, 1},
};

// The first texts are 85 units wide to stay clear of the small picture at x 90; from y 132 on they
// may be 160 wide, which still ends before the edit box at 165. kStyleWantReturn makes Enter start
// a new line in the box; without it, Enter would press the default button, OK, and end the typing.
// The file types named in TEXT5 have to match the IDS_TEXT_FILTER string. OK and Cancel have ids
// of their own here, apart from the IDC_NEXT and IDC_EXIT of the wizard steps.
constexpr ControlTemplate kTextPage[] = {
    {IDC_BANNER, Bitmap, "", 0, 0, 297, 41},
    {IDC_CORNER_PICTURE, Bitmap, "", 90, 45, 15, 13},
    {IDC_TEXT3, Text,
     "Here you enter the text for this part of your web page. There are three ways to do it:", 0, 45, 85, 40},
    {IDC_TEXT4, Text, "1. Type it into the text box.", 0, 88, 85, 15},
    {IDC_TEXT2, Text, "2. Paste it, for example from an encyclopedia or a web site.", 0, 106, 85, 25},
    {IDC_TEXT5, Text, "3. Click Select File for a .txt or .rtf file.", 0, 132, 160, 10},
    {kNoId, Text,
     "Note: type at least 50 characters (about 10 words), so that your page looks right in every browser.", 0,
     146, 160, 25},
    {IDC_FOOTNOTE_HINT, Text,
     "To add a footnote, click where the footnote number should go, then click Add/Change Footnote.", 0, 176,
     160, 25},
    {IDC_EDIT_TEXT, RichEdit, "", 165, 45, 215, 150,
     kStyleMultiline | kStyleBorder | kStyleVScroll | kStyleAutoVScroll | kStyleWantReturn | kTab},
    {IDC_ADD_FOOTNOTE, PushButton, "Add/Change Footnote", 0, 205, 85, 14, kTab},
    {IDC_CUT, PushButton, "Cut", 165, 205, 40, 14, kTab},
    {IDC_COPY, PushButton, "Copy", 211, 205, 39, 14, kTab},
    {IDC_PASTE, PushButton, "Paste", 255, 205, 40, 14, kTab},
    {IDC_SELECT_FILE, PushButton, "Select File", 320, 205, 60, 14, kTab},
    {kNoId, HorzLine, "", 0, 225, 380, 1},
    {IDC_ADVICE, PushButton, "&Advice", 0, 235, 50, 14, kTab},
    {IDC_ELEMENT_OK, DefPushButton, "OK", 270, 235, 50, 14, kTab},
    {IDC_ELEMENT_CANCEL, PushButton, "Cancel", 330, 235, 50, 14, kTab},
};

// The page has no radio buttons, so the choice has to be made on the three sample pictures
// themselves. Their ids are not consecutive: the rule tests pair them with 1011, 1012 and 1204, so
// code must list the three names and not count up from IDC_STYLE1. The third sample ends at y 217
// (135 + 82), 8 units above the line.
constexpr ControlTemplate kStyle[] = {
    {IDC_ADVICE, DefPushButton, "&Advice", 0, 235, 50, 14, kTab},
    {IDC_EXIT, PushButton, "Cancel", 330, 235, 50, 14, kTab},
    {IDC_NEXT, PushButton, "&Next", 270, 235, 50, 14, kTab},
    {IDC_BACK, PushButton, "&Back", 210, 235, 50, 14, kTab},
    {IDC_BANNER, Bitmap, "", 0, 0, 241, 41},
    {IDC_TEXT3, Text, "Choose a style for your Web page project, then click Next.", 0, 50, 150, 20},
    {IDC_STYLE1, SunkenBitmap, "", 175, 45, 89, 82},
    {IDC_STYLE2, SunkenBitmap, "", 281, 45, 89, 82},
    {IDC_STYLE3, SunkenBitmap, "", 231, 135, 89, 82},
    {kNoId, HorzLine, "", 0, 225, 380, 1},
    {kNoId, VertLine, "", 160, 45, 1, 175},
};

// Each label stands 10 units above its box, and the pairs follow at steps of 35: 50 and 60, 85 and
// 95, 120 and 130. A fourth pair would start at 155, where the clipboard buttons are, so these
// would have to move down first. One set of Cut, Copy and Paste serves all three boxes, so the
// code has to know which box is meant. The left texts are 75 wide to end before the picture at x
// 80.
constexpr ControlTemplate kHeaderPage[] = {
    {IDC_BANNER, Bitmap, "", 0, 0, 297, 41},
    {IDC_CORNER_PICTURE, Bitmap, "", 80, 50, 67, 77},
    {IDC_TEXT4, Text,
     "What you type here goes into the header at the top of your web page. You don't have to fill in every "
     "box.",
     0, 50, 75, 60},
    {IDC_TEXT3, Text, "Type the information you want, then click OK.", 0, 115, 75, 25},
    {kNoId, VertLine, "", 160, 45, 1, 175},
    {IDC_HEADLINE_LABEL, Text, "Web page headline", 175, 50, 200, 8},
    {IDC_HEADLINE, RichEdit, "", 175, 60, 200, 14, kSingleLineRich},
    {IDC_AUTHOR_LABEL, Text, "Your name", 175, 85, 200, 8},
    {IDC_AUTHOR, RichEdit, "", 175, 95, 200, 14, kSingleLineRich},
    {IDC_DATE_LABEL, Text, "Web page creation date", 175, 120, 200, 8},
    {IDC_DATE, RichEdit, "", 175, 130, 200, 14, kSingleLineRich},
    {IDC_CUT, PushButton, "Cut", 175, 155, 40, 14, kTab},
    {IDC_COPY, PushButton, "Copy", 225, 155, 39, 14, kTab},
    {IDC_PASTE, PushButton, "Paste", 275, 155, 40, 14, kTab},
    {kNoId, HorzLine, "", 0, 225, 380, 1},
    {IDC_ADVICE, PushButton, "&Advice", 0, 235, 50, 14, kTab},
    {IDC_ELEMENT_OK, DefPushButton, "OK", 270, 235, 50, 14, kTab},
    {IDC_ELEMENT_CANCEL, PushButton, "Cancel", 330, 235, 50, 14, kTab},
};

// The box has the same id, IDC_EDIT_TEXT, as the large one of the text page, but it holds a single
// line; code shared by both pages must not count on several lines. TEXT3 may be 145 wide, unlike
// the texts above it, because the picture beside them ends at y 127 and TEXT3 starts at 135.
constexpr ControlTemplate kTitlePage[] = {
    {IDC_BANNER, Bitmap, "", 0, 0, 297, 41},
    {IDC_CORNER_PICTURE, Bitmap, "", 80, 50, 67, 77},
    {IDC_TEXT4, Text, "Each section of your Web page should have a title.", 0, 50, 75, 30},
    {IDC_TEXT5, Text,
     "The title will appear on your web page in the location shown in the diagram to the right.", 0, 80, 75,
     35},
    {IDC_TEXT3, Text, "Type a title for this Web page section, then click OK.", 0, 135, 145, 25},
    {kNoId, VertLine, "", 160, 45, 1, 175},
    {kNoId, Text, "Type a title below.", 175, 95, 58, 8},
    {IDC_EDIT_TEXT, RichEdit, "", 175, 105, 200, 14, kSingleLineRich},
    {IDC_CUT, PushButton, "Cut", 175, 130, 40, 14, kTab},
    {IDC_COPY, PushButton, "Copy", 225, 130, 39, 14, kTab},
    {IDC_PASTE, PushButton, "Paste", 275, 130, 40, 14, kTab},
    {kNoId, HorzLine, "", 0, 225, 380, 1},
    {IDC_ADVICE, PushButton, "&Advice", 0, 235, 50, 14, kTab},
    {IDC_ELEMENT_OK, DefPushButton, "OK", 270, 235, 50, 14, kTab},
    {IDC_ELEMENT_CANCEL, PushButton, "Cancel", 330, 235, 50, 14, kTab},
};

// The frame ends at y 200 and the four buttons below it start at 205, filling its width exactly
// from x 170 to 375 with gaps of 5; a wider button takes its space from the others. Paste has its
// own id, IDC_PASTE_PICTURE, and not the IDC_PASTE of the pages with text boxes. The formats named
// in TEXT7 have to match the IDS_PICTURE_FILTER string.
constexpr ControlTemplate kPicturePage[] = {
    {IDC_BANNER, Bitmap, "", 0, 0, 297, 41},
    {IDC_CORNER_PICTURE, Bitmap, "", 80, 50, 67, 77},
    {IDC_TEXT3, Text, "Find a picture that you want to include in your Web page.", 0, 50, 75, 30},
    {IDC_TEXT6, Text, "Look for pictures in encyclopedias, on the Web, or create or scan your own.", 0, 80,
     75, 35},
    {IDC_TEXT4, Text, "To show the copyright owner or copyright date for a picture, click Enter Caption.", 0,
     135, 145, 20},
    {IDC_TEXT5, Text,
     "When you find a picture, either copy and paste it into the area to the right, or select the file.", 0,
     160, 150, 20},
    {IDC_TEXT7, Text, "Pictures must be .gif, .jpg or .bmp files.", 0, 185, 150, 20},
    {IDC_FRAME_HINT, Text,
     "The frame shows a small copy of your picture. Click OK, then View Page on the page builder, to see it "
     "on "
     "your web page.",
     175, 50, 200, 20},
    {IDC_PICTURE_FRAME, EtchedFrame, "", 170, 75, 205, 125},
    {IDC_CLEAR_PICTURE, PushButton, "Clear", 170, 205, 40, 14, kTab},
    {IDC_PASTE_PICTURE, PushButton, "Paste", 215, 205, 40, 14, kTab},
    {IDC_SELECT_PICTURE, PushButton, "Select File", 260, 205, 55, 14, kTab},
    {IDC_ENTER_CAPTION, PushButton, "Enter Caption", 320, 205, 55, 14, kTab},
    {kNoId, VertLine, "", 160, 45, 1, 175},
    {kNoId, HorzLine, "", 0, 225, 380, 1},
    {IDC_ADVICE, PushButton, "&Advice", 0, 235, 50, 14, kTab},
    {IDC_ELEMENT_OK, DefPushButton, "OK", 270, 235, 50, 14, kTab},
    {IDC_ELEMENT_CANCEL, PushButton, "Cancel", 330, 235, 50, 14, kTab},
};

// The bullets are rows of their own, so that the wrapped lines of a question stay indented: each
// bullet takes x 175 to 183, and its text starts at 185. They are tied to the questions only by
// equal y (75, 90 and 105), so a question and its bullet must be moved together. The "Notice" box
// likewise just surrounds its text by position: it spans y 150 to 215, the text 165 to 205.
constexpr ControlTemplate kBeforeStart[] = {
    {IDC_NEXT, DefPushButton, "&Next", 270, 235, 50, 14, kTab},
    {IDC_PRINT_ADVICE, PushButton, "&Print", 0, 235, 50, 14, kTab},
    {IDC_EXIT, PushButton, "Cancel", 330, 235, 50, 14, kTab},
    {IDC_BACK, PushButton, "&Back", 210, 235, 50, 14, kTab},
    {kNoId, HorzLine, "", 0, 225, 380, 1},
    {kNoId, VertLine, "", 155, 45, 1, 175},
    {IDC_TEXT1, Text, "Before you start to make your web pages, you'll need to make a few decisions:", 170,
     50, 195, 15},
    {IDC_TEXT3, Text,
     "Folivo helps you make three web pages that are linked together. You make them in order: page one "
     "before "
     "page two, and page two before page three. You can always add a page or change one later.",
     0, 145, 145, 55},
    {IDC_TEXT4, Text, "What topic will your Web pages be about?", 185, 75, 175, 10},
    {IDC_BANNER, Bitmap, "", 0, 0, 275, 41},
    {IDC_SIGN_PICTURE, Bitmap, "", 315, 0, 65, 41},
    {IDC_TOPIC_PICTURE, Bitmap, "", 20, 50, 93, 83},
    {kNoId, Text, "What information do you want on each page?", 185, 90, 175, 8},
    {kNoId, Text,
     "Which pictures, captions and texts do you want on your pages? Know where to find them before you "
     "start.",
     185, 105, 170, 30},
    {kNoId, Text, "\x95", 175, 75, 8, 8},
    {kNoId, Text, "\x95", 175, 90, 8, 8},
    {kNoId, Text, "\x95", 175, 105, 8, 8},
    {kNoId, Text,
     "The law says you may not publish other people's materials without their permission, and that includes "
     "encyclopedias. Pages on the Internet must not contain anyone else's texts, pictures or "
     "other "
     "materials.",
     180, 165, 185, 40},
    {kNoId, GroupBox, "Notice", 165, 150, 205, 65},
};
} // namespace

// The id is given twice, as a number and as a string, and the compiler does not compare the two,
// so both must change when a template is renamed. The rows were laid out for this 380 x 250 size:
// the bottom buttons end at x 380 (330 + 50) and y 249 (235 + 14), so a smaller dialog would cut
// them off. These definitions are visible to other files only because the internal header,
// included above, declares them extern first.
const DialogTemplate kWelcomeTemplate{IDD_WELCOME, "IDD_WELCOME", "Folivo", 380, 250, 0, kWelcome};
const DialogTemplate kNameProjectTemplate{IDD_NAME_PROJECT, "IDD_NAME_PROJECT", "Folivo", 380, 250, 0,
                                          kNameProject};
const DialogTemplate kProjectTypeTemplate{IDD_PROJECT_TYPE, "IDD_PROJECT_TYPE", "Folivo", 380, 250, 0,
                                          kProjectType};
const DialogTemplate kFinishTemplate{IDD_FINISH, "IDD_FINISH", "Folivo", 380, 250, 0, kFinish};
const DialogTemplate kPageBuilderTemplate{IDD_PAGE_BUILDER, "IDD_PAGE_BUILDER", "Folivo", 380, 250, 0,
                                          kPageBuilder};
const DialogTemplate kTextPageTemplate{IDD_TEXT_PAGE, "IDD_TEXT_PAGE", "Folivo", 380, 250, 0, kTextPage};
const DialogTemplate kStyleTemplate{IDD_STYLE, "IDD_STYLE", "Folivo", 380, 250, 0, kStyle};
const DialogTemplate kHeaderPageTemplate{IDD_HEADER_PAGE, "IDD_HEADER_PAGE", "Folivo", 380, 250, 0,
                                         kHeaderPage};
const DialogTemplate kTitlePageTemplate{IDD_TITLE_PAGE, "IDD_TITLE_PAGE", "Folivo", 380, 250, 0, kTitlePage};
const DialogTemplate kPicturePageTemplate{IDD_PICTURE_PAGE, "IDD_PICTURE_PAGE", "Folivo", 380, 250, 0,
                                          kPicturePage};
const DialogTemplate kBeforeStartTemplate{IDD_BEFORE_START, "IDD_BEFORE_START", "Folivo", 380, 250, 0,
                                          kBeforeStart};
