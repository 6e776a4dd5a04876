// Templates of the eleven wizard pages.
#include "resources/dialog_template.h"
#include "resources/dialog_templates_internal.h"

namespace {
using enum ControlKind;
constexpr unsigned kTab = kStyleTabStop;
constexpr unsigned kSingleLineRich = kStyleBorder | kStyleTabStop | kStyleAutoHScroll;

constexpr ControlTemplate kWelcome[] = {
    {2016, PushButton, "Close", 330, 235, 50, 14, kTab},
    {kNoId, HorzLine, "", 0, 225, 380, 1},
    {kNoId, VertLine, "", 155, 45, 1, 175},
    {1200, Bitmap, "", 0, 0, 275, 41},
    {1201, Bitmap, "", 300, 0, 65, 58},
    {1002, Bitmap, "", 175, 75, 60, 50},
    {1008, Bitmap, "", 175, 147, 60, 50},
    {1105, Text, "Welcome to Folivo, a tool that helps you easily make Web pages.", 0, 50, 140, 20},
    {1107, Text,
     "You can show the pages to your friends and family, hand them in to your teacher on a diskette, or even "
     "post them on the World Wide Web or through your ISP (Internet Service Provider).",
     0, 75, 135, 42},
    {1101, Text, "Make a New Project ", 247, 75, 128, 14},
    {1102, Text, "If you want to use Folivo to make a new Web page, click this button.", 247, 91, 104, 32},
    {1103, Text, "Modify an Existing Project ", 245, 147, 130, 14},
    {1104, Text, "If you want to use Folivo to modify a Web page you have already made, click this button.",
     245, 162, 109, 37},
    {1108, Text,
     "Your project can contain up to three Web pages, and the wizard automatically links them together.", 0,
     125, 140, 42},
};

constexpr ControlTemplate kNameProject[] = {
    {2001, PushButton, "&Back", 210, 235, 50, 14, kTab},
    {2000, PushButton, "&Next", 270, 235, 50, 14, kTab},
    {2016, PushButton, "Cancel", 330, 235, 50, 14, kTab},
    {kNoId, HorzLine, "", 0, 225, 380, 1},
    {kNoId, VertLine, "", 160, 45, 1, 175},
    {1007, Bitmap, "", 205, 95, 140, 95},
    {1200, Bitmap, "", 0, 0, 279, 41},
    {1201, Bitmap, "", 305, 0, 65, 58},
    {1101, Text, "To name your project, click the picture of the folder.", 195, 70, 170, 15},
    {1107, Text,
     "Before you start, your project needs a name. The wizard then makes a folder and a project file for it.",
     0, 50, 150, 30},
    {1108, Text,
     "Folivo will automatically save your project file, web pages, and pictures into your folder, so "
     "that "
     "you do not accidentally lose your work.",
     0, 105, 150, 35},
    {1105, Text,
     "For example, if your pages are about your hobby, use your first name and the hobby, such as AnnaHorses "
     "or TomDinosaurs.",
     0, 170, 150, 25},
    {1106, Text, "Save your project using a name that will help you remember what the Web pages are about.",
     0, 145, 150, 20},
    {1109, Text, "The project file will have the same name as the folder and the extension .fvw.", 0, 80, 150,
     20},
};

constexpr ControlTemplate kProjectType[] = {
    {2002, DefPushButton, "&Advice", 0, 235, 50, 14, kTab},
    {2016, PushButton, "Cancel", 330, 235, 50, 14, kTab},
    {2000, PushButton, "&Next", 270, 235, 50, 14, kTab},
    {2001, PushButton, "&Back", 210, 235, 50, 14, kTab},
    {1009, PushButton, "&View Example", 285, 165, 55, 30, kTab | kStyleCenter | kStyleMultiline},
    {kNoId, HorzLine, "", 0, 225, 380, 1},
    {kNoId, VertLine, "", 160, 45, 1, 175},
    {1200, Bitmap, "", 0, 0, 355, 41}, // holds the 532 x 66 pixel banner
    {2018, SunkenBitmap, "", 215, 50, 119, 86},
    {1003, AutoRadio, "Report", 200, 155, 60, 10, kStyleGroup | kTab},
    {1004, AutoRadio, "Newsletter", 200, 176, 60, 10},
    {1005, AutoRadio, "Personal", 200, 195, 60, 10},
    {1105, Text,
     "To choose a type of project, click the radio button for that project type, then click Next.", 0, 135,
     130, 25},
    {1107, Text, "Folivo allows you to choose from three types of projects.", 0, 50, 130, 20},
    {1106, Text, "\x95 Report\n\x95 Newsletter\n\x95 Personal", 0, 75, 130, 25},
    {1108, Text,
     "To view sample web pages for a type of project, select a project type, then click the View Example "
     "button.",
     0, 105, 130, 25},
};

constexpr ControlTemplate kFinish[] = {
    {2003, DefPushButton, "&View Pages", 270, 235, 50, 14, kTab},
    {2002, PushButton, "&Advice", 0, 235, 50, 14, kTab},
    {2007, PushButton, "&Print this Information", 170, 205, 100, 14, kTab},
    {2005, PushButton, "&Save to Diskette", 280, 205, 95, 14, kTab},
    {2001, PushButton, "&Back", 210, 235, 50, 14, kTab},
    {2016, PushButton, "Close", 330, 235, 50, 14, kTab},
    {kNoId, HorzLine, "", 0, 225, 380, 1},
    {kNoId, VertLine, "", 160, 45, 1, 175},
    {1200, Bitmap, "", 0, 0, 327, 41},
    {1201, Bitmap, "", 27, 60, 107, 86},
    {1107, Text, "Congratulations! You have created your very own web pages named: ", 170, 50, 205, 25},
    {1106, Text, "They are located in: ", 170, 77, 205, 25},
    {1105, Text, "To view them in your own browser, just locate the folder above, and open one of the pages.",
     170, 104, 205, 18},
    {1109, Text,
     "You can show your pages to your family and friends right from the hard drive. You can also save them "
     "onto "
     "a diskette to hand in to your teacher: put a diskette in the drive and click Save to Diskette.",
     170, 124, 205, 34},
    {1108, Text, "You can even publish your web on the Internet! ", 170, 160, 205, 10},
    {1111, Text, "To do so, contact your Internet Service Provider (ISP) for instructions.", 170, 171, 205,
     18},
    {1110, Text, "For more information, click on Advice.", 170, 191, 205, 10},
};

constexpr ControlTemplate kPageBuilder[] = {
    {1200, Bitmap, "", 0, 0, 295, 41},
    {1202, SunkenBitmap, "", 150, 45, 218, 174},
    {1107, Text, "Now make the first page of your project.", 0, 50, 130, 20},
    {1106, Text,
     "Begin by clicking any part of the page picture. A page opens where you can fill in that part of your "
     "web "
     "page.",
     0, 75, 130, 35},
    {1105, Text, "To see the Web page you're creating, click View Page.", 0, 115, 130, 20},
    {1108, Text, "When you've completed all Web page elements, click Next.", 0, 140, 130, 20},
    {2002, PushButton, "&Advice", 0, 235, 50, 14, kTab},
    {2003, DefPushButton, "&View Page", 60, 235, 50, 14, kTab},
    {2001, PushButton, "&Back", 210, 235, 50, 14, kTab},
    {2000, PushButton, "&Next", 270, 235, 50, 14, kTab},
    {2016, PushButton, "Cancel", 330, 235, 50, 14, kTab},
    {kNoId, HorzLine, "", 0, 225, 380, 1},
};

constexpr ControlTemplate kTextPage[] = {
    {1200, Bitmap, "", 0, 0, 297, 41},
    {1201, Bitmap, "", 90, 45, 15, 13},
    {1107, Text, "Here you enter the text for this part of your web page. There are three ways to do it:", 0,
     45, 85, 40},
    {1108, Text, "1. Type it into the text box.", 0, 88, 85, 15},
    {1106, Text, "2. Paste it, for example from an encyclopedia or a web site.", 0, 106, 85, 25},
    {1109, Text, "3. Click Select File for a .txt or .rtf file.", 0, 132, 160, 10},
    {kNoId, Text,
     "Note: type at least 50 characters (about 10 words), so that your page looks right in every browser.", 0,
     146, 160, 25},
    {2009, Text,
     "To add a footnote, click where the footnote number should go, then click Add/Change Footnote.", 0, 176,
     160, 25},
    {1018, RichEdit, "", 165, 45, 215, 150,
     kStyleMultiline | kStyleBorder | kStyleVScroll | kStyleAutoVScroll | kStyleWantReturn | kTab},
    {2008, PushButton, "Add/Change Footnote", 0, 205, 85, 14, kTab},
    {2010, PushButton, "Cut", 165, 205, 40, 14, kTab},
    {2011, PushButton, "Copy", 211, 205, 39, 14, kTab},
    {2012, PushButton, "Paste", 255, 205, 40, 14, kTab},
    {2006, PushButton, "Select File", 320, 205, 60, 14, kTab},
    {kNoId, HorzLine, "", 0, 225, 380, 1},
    {2002, PushButton, "&Advice", 0, 235, 50, 14, kTab},
    {2014, DefPushButton, "OK", 270, 235, 50, 14, kTab},
    {2015, PushButton, "Cancel", 330, 235, 50, 14, kTab},
};

constexpr ControlTemplate kStyle[] = {
    {2002, DefPushButton, "&Advice", 0, 235, 50, 14, kTab},
    {2016, PushButton, "Cancel", 330, 235, 50, 14, kTab},
    {2000, PushButton, "&Next", 270, 235, 50, 14, kTab},
    {2001, PushButton, "&Back", 210, 235, 50, 14, kTab},
    {1200, Bitmap, "", 0, 0, 241, 41},
    {1107, Text, "Choose a style for your Web page project, then click Next.", 0, 50, 150, 20},
    {1011, SunkenBitmap, "", 175, 45, 89, 82},
    {1012, SunkenBitmap, "", 281, 45, 89, 82},
    {1204, SunkenBitmap, "", 231, 135, 89, 82},
    {kNoId, HorzLine, "", 0, 225, 380, 1},
    {kNoId, VertLine, "", 160, 45, 1, 175},
};

constexpr ControlTemplate kHeaderPage[] = {
    {1200, Bitmap, "", 0, 0, 297, 41},
    {1201, Bitmap, "", 80, 50, 67, 77},
    {1108, Text,
     "What you type here goes into the header at the top of your web page. You don't have to fill in every "
     "box.",
     0, 50, 75, 60},
    {1107, Text, "Type the information you want, then click OK.", 0, 115, 75, 25},
    {kNoId, VertLine, "", 160, 45, 1, 175},
    {2020, Text, "Web page headline", 175, 50, 200, 8},
    {1021, RichEdit, "", 175, 60, 200, 14, kSingleLineRich},
    {2018, Text, "Your name", 175, 85, 200, 8},
    {1018, RichEdit, "", 175, 95, 200, 14, kSingleLineRich},
    {2019, Text, "Web page creation date", 175, 120, 200, 8},
    {1020, RichEdit, "", 175, 130, 200, 14, kSingleLineRich},
    {2010, PushButton, "Cut", 175, 155, 40, 14, kTab},
    {2011, PushButton, "Copy", 225, 155, 39, 14, kTab},
    {2012, PushButton, "Paste", 275, 155, 40, 14, kTab},
    {kNoId, HorzLine, "", 0, 225, 380, 1},
    {2002, PushButton, "&Advice", 0, 235, 50, 14, kTab},
    {2014, DefPushButton, "OK", 270, 235, 50, 14, kTab},
    {2015, PushButton, "Cancel", 330, 235, 50, 14, kTab},
};

constexpr ControlTemplate kTitlePage[] = {
    {1200, Bitmap, "", 0, 0, 297, 41},
    {1201, Bitmap, "", 80, 50, 67, 77},
    {1108, Text, "Each section of your Web page should have a title.", 0, 50, 75, 30},
    {1109, Text, "The title will appear on your web page in the location shown in the diagram to the right.",
     0, 80, 75, 35},
    {1107, Text, "Type a title for this Web page section, then click OK.", 0, 135, 145, 25},
    {kNoId, VertLine, "", 160, 45, 1, 175},
    {kNoId, Text, "Type a title below.", 175, 95, 58, 8},
    {1018, RichEdit, "", 175, 105, 200, 14, kSingleLineRich},
    {2010, PushButton, "Cut", 175, 130, 40, 14, kTab},
    {2011, PushButton, "Copy", 225, 130, 39, 14, kTab},
    {2012, PushButton, "Paste", 275, 130, 40, 14, kTab},
    {kNoId, HorzLine, "", 0, 225, 380, 1},
    {2002, PushButton, "&Advice", 0, 235, 50, 14, kTab},
    {2014, DefPushButton, "OK", 270, 235, 50, 14, kTab},
    {2015, PushButton, "Cancel", 330, 235, 50, 14, kTab},
};

constexpr ControlTemplate kPicturePage[] = {
    {1200, Bitmap, "", 0, 0, 297, 41},
    {1201, Bitmap, "", 80, 50, 67, 77},
    {1107, Text, "Find a picture that you want to include in your Web page.", 0, 50, 75, 30},
    {1110, Text, "Look for pictures in encyclopedias, on the Web, or create or scan your own.", 0, 80, 75,
     35},
    {1108, Text, "To show the copyright owner or copyright date for a picture, click Enter Caption.", 0, 135,
     145, 20},
    {1109, Text,
     "When you find a picture, either copy and paste it into the area to the right, or select the file.", 0,
     160, 150, 20},
    {1111, Text, "Pictures must be .gif, .jpg or .bmp files.", 0, 185, 150, 20},
    {2009, Text,
     "The frame shows a small copy of your picture. Click OK, then View Page on the page builder, to see it "
     "on "
     "your web page.",
     175, 50, 200, 20},
    {1013, EtchedFrame, "", 170, 75, 205, 125},
    {1017, PushButton, "Clear", 170, 205, 40, 14, kTab},
    {1014, PushButton, "Paste", 215, 205, 40, 14, kTab},
    {1015, PushButton, "Select File", 260, 205, 55, 14, kTab},
    {1016, PushButton, "Enter Caption", 320, 205, 55, 14, kTab},
    {kNoId, VertLine, "", 160, 45, 1, 175},
    {kNoId, HorzLine, "", 0, 225, 380, 1},
    {2002, PushButton, "&Advice", 0, 235, 50, 14, kTab},
    {2014, DefPushButton, "OK", 270, 235, 50, 14, kTab},
    {2015, PushButton, "Cancel", 330, 235, 50, 14, kTab},
};

constexpr ControlTemplate kBeforeStart[] = {
    {2000, DefPushButton, "&Next", 270, 235, 50, 14, kTab},
    {2017, PushButton, "&Print", 0, 235, 50, 14, kTab},
    {2016, PushButton, "Cancel", 330, 235, 50, 14, kTab},
    {2001, PushButton, "&Back", 210, 235, 50, 14, kTab},
    {kNoId, HorzLine, "", 0, 225, 380, 1},
    {kNoId, VertLine, "", 155, 45, 1, 175},
    {1105, Text, "Before you start to make your web pages, you'll need to make a few decisions:", 170, 50,
     195, 15},
    {1107, Text,
     "Folivo helps you make three web pages that are linked together. You make them in order: page one "
     "before "
     "page two, and page two before page three. You can always add a page or change one later.",
     0, 145, 145, 55},
    {1108, Text, "What topic will your Web pages be about?", 185, 75, 175, 10},
    {1200, Bitmap, "", 0, 0, 275, 41},
    {1202, Bitmap, "", 315, 0, 65, 41},
    {1203, Bitmap, "", 20, 50, 93, 83},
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

const DialogTemplate kWelcomeTemplate{102, "IDD_WELCOME", "Folivo", 380, 250, 0, kWelcome};
const DialogTemplate kNameProjectTemplate{103, "IDD_NAME_PROJECT", "Folivo", 380, 250, 0, kNameProject};
const DialogTemplate kProjectTypeTemplate{104, "IDD_PROJECT_TYPE", "Folivo", 380, 250, 0, kProjectType};
const DialogTemplate kFinishTemplate{105, "IDD_FINISH", "Folivo", 380, 250, 0, kFinish};
const DialogTemplate kPageBuilderTemplate{106, "IDD_PAGE_BUILDER", "Folivo", 380, 250, 0, kPageBuilder};
const DialogTemplate kTextPageTemplate{107, "IDD_TEXT_PAGE", "Folivo", 380, 250, 0, kTextPage};
const DialogTemplate kStyleTemplate{212, "IDD_STYLE", "Folivo", 380, 250, 0, kStyle};
const DialogTemplate kHeaderPageTemplate{213, "IDD_HEADER_PAGE", "Folivo", 380, 250, 0, kHeaderPage};
const DialogTemplate kTitlePageTemplate{214, "IDD_TITLE_PAGE", "Folivo", 380, 250, 0, kTitlePage};
const DialogTemplate kPicturePageTemplate{215, "IDD_PICTURE_PAGE", "Folivo", 380, 250, 0, kPicturePage};
const DialogTemplate kBeforeStartTemplate{229, "IDD_BEFORE_START", "Folivo", 380, 250, 0, kBeforeStart};
