// Templates of the caption, footnote, question and drive dialogs.
#include "resources/dialog_template.h"
#include "resources/dialog_templates_internal.h"

namespace {
using enum ControlKind;
constexpr unsigned kTab = kStyleTabStop;
constexpr unsigned kShortRich = kStyleMultiline | kStyleAutoVScroll | kStyleBorder | kTab;

constexpr ControlTemplate kCaption[] = {
    {1106, Text,
     "Use the caption to show who owns the picture and its copyright date (the \xA9 button adds the "
     "copyright "
     "sign), or to tell in a few words what the picture shows.",
     10, 5, 225, 25},
    {1105, Text, "Type a caption, then click OK.", 10, 35, 185, 10},
    {1201, EtchedFrame, "", 245, 5, 85, 45},
    {kNoId, HorzLine, "", 10, 55, 320, 1},
    {1018, RichEdit, "", 10, 65, 320, 30, kShortRich},
    {2010, PushButton, "Cut", 10, 105, 40, 14, kTab},
    {2011, PushButton, "Copy", 60, 105, 39, 14, kTab},
    {2012, PushButton, "Paste", 110, 105, 40, 14, kTab},
    {1017, PushButton, "\xA9", 160, 105, 40, 14, kTab},
    {kNoId, HorzLine, "", 10, 126, 320, 1},
    {2002, PushButton, "&Advice", 10, 135, 50, 14, kTab},
    {1, DefPushButton, "OK", 220, 135, 50, 14, kTab},
    {2, PushButton, "Cancel", 280, 135, 50, 14, kTab},
};

constexpr ControlTemplate kFootnote[] = {
    {1106, Text,
     "A footnote shows where a quote comes from or tells the reader more. Type the footnote into the box "
     "below, then click OK.",
     10, 5, 260, 20},
    {1107, Text,
     "The \xA9 button adds the copyright sign. The footnote goes at the bottom of your web page, and its "
     "number "
     "shows in your text as a link.",
     10, 25, 255, 25},
    {1200, Bitmap, "", 275, 5, 57, 41},
    {kNoId, HorzLine, "", 10, 55, 320, 1},
    {1018, RichEdit, "", 10, 65, 320, 30, kShortRich},
    {2010, PushButton, "Cut", 10, 105, 40, 14, kTab},
    {2011, PushButton, "Copy", 60, 105, 39, 14, kTab},
    {2012, PushButton, "Paste", 110, 105, 40, 14, kTab},
    {1017, PushButton, "\xA9", 160, 105, 40, 14, kTab},
    {kNoId, HorzLine, "", 10, 126, 320, 1},
    {1, DefPushButton, "OK", 220, 135, 50, 14, kTab},
    {2, PushButton, "Cancel", 280, 135, 50, 14, kTab},
};

// Questions with one text are 71 units high, buttons at y 50; with two
// texts 101 high, buttons at y 80. Button 1 is the default everywhere.
constexpr ControlTemplate kPage1Empty[] = {
    {1106, Text,
     "None of the elements on your first page is completed yet. You need to complete at least one element "
     "before you can go on.",
     10, 10, 220, 25},
    {1107, Text, "Would you like to go back to complete some elements, or quit the program?", 10, 40, 220,
     25},
    {kNoId, HorzLine, "", 5, 70, 230, 1},
    {1, DefPushButton, "Quit", 185, 80, 50, 14, kTab},
    {2, PushButton, "Back", 125, 80, 50, 14, kTab},
};

constexpr ControlTemplate kPage1Partial[] = {
    {1106, Text,
     "Not all the elements of Web page 1 are completed. You can continue to Web page 2, or go back and "
     "finish "
     "Web page 1.",
     10, 10, 220, 25},
    {kNoId, HorzLine, "", 5, 40, 230, 1},
    {1, DefPushButton, "Continue", 185, 50, 50, 14, kTab},
    {2, PushButton, "Back", 125, 50, 50, 14, kTab},
};

constexpr ControlTemplate kPage1Complete[] = {
    {1106, Text,
     "Web page 1 is completed! Do you want to continue with a second Web page, or is your project finished?",
     10, 10, 220, 25},
    {kNoId, HorzLine, "", 5, 40, 230, 1},
    {1, DefPushButton, "Continue", 185, 50, 50, 14, kTab},
    {2, PushButton, "Finish", 125, 50, 50, 14, kTab},
    {3, PushButton, "Cancel", 65, 50, 50, 14, kTab},
};

constexpr ControlTemplate kPage2Complete[] = {
    {1106, Text,
     "Web page 2 is completed! Do you want to continue with a third Web page, or is your project finished?",
     10, 10, 220, 25},
    {kNoId, HorzLine, "", 5, 40, 230, 1},
    {1, DefPushButton, "Continue", 185, 50, 50, 14, kTab},
    {2, PushButton, "Finish", 125, 50, 50, 14, kTab},
    {3, PushButton, "Cancel", 65, 50, 50, 14, kTab},
};

constexpr ControlTemplate kPage2Partial[] = {
    {1106, Text,
     "Not all the elements of Web page 2 are completed. You can continue to Web page 3, or go back and "
     "finish "
     "Web page 2.",
     10, 10, 220, 25},
    {kNoId, HorzLine, "", 5, 40, 230, 1},
    {1, DefPushButton, "Continue", 185, 50, 50, 14, kTab},
    {2, PushButton, "Back", 125, 50, 50, 14, kTab},
};

constexpr ControlTemplate kPage2Empty[] = {
    {1106, Text,
     "None of the elements on Web page 2 is completed. You need to complete at least one element before you "
     "can "
     "start Web page 3.",
     10, 10, 220, 25},
    {1107, Text,
     "Would you like to go back to complete some elements, or are you finished working on your Web pages?",
     10, 40, 220, 25},
    {kNoId, HorzLine, "", 5, 70, 230, 1},
    {1, DefPushButton, "Finish", 185, 80, 50, 14, kTab},
    {2, PushButton, "Back", 125, 80, 50, 14, kTab},
};

constexpr ControlTemplate kPage3Partial[] = {
    {1106, Text,
     "Not all the elements of Web page 3 are completed. You can continue, or go back and finish Web page 3.",
     10, 10, 220, 25},
    {kNoId, HorzLine, "", 5, 40, 230, 1},
    {1, DefPushButton, "Continue", 185, 50, 50, 14, kTab},
    {2, PushButton, "Back", 125, 50, 50, 14, kTab},
};

constexpr ControlTemplate kPage3Empty[] = {
    {1106, Text,
     "None of the elements on Web page 3 is completed. A third page needs at least one completed element.",
     10, 10, 220, 20},
    {1107, Text,
     "Would you like to go back to complete some elements, or are you finished working on your Web pages?",
     10, 35, 220, 25},
    {kNoId, HorzLine, "", 5, 70, 230, 1},
    {1, DefPushButton, "Finish", 185, 80, 50, 14, kTab},
    {2, PushButton, "Back", 130, 80, 50, 14, kTab},
};

constexpr ControlTemplate kExitConfirm[] = {
    {1106, Text, "Are you sure that you want to exit Folivo?", 10, 10, 220, 20},
    {kNoId, HorzLine, "", 5, 40, 230, 1},
    {1, DefPushButton, "Yes", 125, 50, 50, 14, kTab},
    {2, PushButton, "No", 185, 50, 50, 14, kTab},
};

constexpr ControlTemplate kProjectDrive[] = {
    {kNoId, Text, "Enter your project name:", 5, 12, 85, 8, kStyleRight},
    {1009, Edit, "", 95, 10, 140, 14, kStyleBorder | kStyleAutoHScroll | kTab},
    {kNoId, Text, "Drive:", 5, 34, 85, 8, kStyleRight},
    {1022, DropDownList, "", 95, 32, 140, 80, kStyleSorted | kStyleVScroll | kTab},
    {kNoId, HorzLine, "", 5, 58, 232, 1},
    {1, DefPushButton, "OK", 125, 68, 50, 14, kTab},
    {2, PushButton, "Cancel", 185, 68, 50, 14, kTab},
};
} // namespace

const DialogTemplate kCaptionTemplate{226, "IDD_CAPTION", "Enter a Caption", 337, 156, 0, kCaption};
const DialogTemplate kFootnoteTemplate{227, "IDD_FOOTNOTE", "Enter a Footnote", 337, 156, 0, kFootnote};
const DialogTemplate kPage1EmptyTemplate{230, "IDD_PAGE1_EMPTY", "Folivo",   242,
                                         101, kDialogAppWindow,  kPage1Empty};
const DialogTemplate kPage1PartialTemplate{231, "IDD_PAGE1_PARTIAL", "Folivo",     242,
                                           71,  kDialogAppWindow,    kPage1Partial};
const DialogTemplate kPage1CompleteTemplate{232, "IDD_PAGE1_COMPLETE", "Folivo",      242,
                                            71,  kDialogAppWindow,     kPage1Complete};
const DialogTemplate kPage2CompleteTemplate{233, "IDD_PAGE2_COMPLETE", "Folivo",      242,
                                            71,  kDialogAppWindow,     kPage2Complete};
const DialogTemplate kPage2PartialTemplate{234, "IDD_PAGE2_PARTIAL", "Folivo",     242,
                                           71,  kDialogAppWindow,    kPage2Partial};
const DialogTemplate kPage2EmptyTemplate{
    235, "IDD_PAGE2_EMPTY", "Folivo", 242, 101, kDialogAppWindow | kDialogSysMenu, kPage2Empty};
const DialogTemplate kPage3PartialTemplate{237, "IDD_PAGE3_PARTIAL", "Folivo",     242,
                                           71,  kDialogAppWindow,    kPage3Partial};
const DialogTemplate kPage3EmptyTemplate{238, "IDD_PAGE3_EMPTY", "Folivo",   242,
                                         101, kDialogAppWindow,  kPage3Empty};
const DialogTemplate kExitConfirmTemplate{239, "IDD_EXIT_CONFIRM", "Folivo",    242,
                                          71,  kDialogAppWindow,   kExitConfirm};
const DialogTemplate kProjectDriveTemplate{253, "IDD_PROJECT_DRIVE", "Folivo",     242,
                                           89,  kDialogSysMenu,      kProjectDrive};
