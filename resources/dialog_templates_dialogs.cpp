// Templates of the caption, footnote, question and drive dialogs.
#include "resources/dialog_template.h"
#include "resources/dialog_templates_internal.h"
#include "resources/resource_ids.h"

namespace {
using enum ControlKind;
// For the 30-unit-high edit boxes of the caption and footnote dialogs: text wraps over several
// lines and scrolls by itself, but no scroll bar is asked for. kStyleWantReturn is not named
// either.
constexpr unsigned kShortRich = kStyleMultiline | kStyleAutoVScroll | kStyleBorder | kTab;

// From top to bottom: instructions beside the preview frame, the edit box at y 65 to 95, the
// editing buttons at 105, and the closing row at 135. The separators at y 55 and 126 keep these
// groups apart. The anonymous namespace keeps this list distinct from the advice list that is also
// called kCaption.
constexpr ControlTemplate kCaption[] = {
    {IDC_TEXT2, Text,
     "Use the caption to show who owns the picture and its copyright date (the \xA9 button adds the copyright sign), or to tell in a few words what the picture shows.",
     10, 5, 225, 25},
    {IDC_TEXT1, Text, "Type a caption, then click OK.", 10, 35, 185, 10},
    {IDC_CAPTION_FRAME, EtchedFrame, "", 245, 5, 85, 45},
    {kNoId, HorzLine, "", 10, 55, 320, 1},
    {IDC_EDIT_TEXT, RichEdit, "", 10, 65, 320, 30, kShortRich},
    {IDC_CUT, PushButton, "Cut", 10, 105, 40, 14, kTab},
    {IDC_COPY, PushButton, "Copy", 60, 105, 39, 14, kTab},
    {IDC_PASTE, PushButton, "Paste", 110, 105, 40, 14, kTab},
    {IDC_COPYRIGHT, PushButton, "\xA9", 160, 105, 40, 14, kTab},
    {kNoId, HorzLine, "", 10, 126, 320, 1},
    {IDC_ADVICE, PushButton, "&Advice", 10, 135, 50, 14, kTab},
    {IDOK, DefPushButton, "OK", 220, 135, 50, 14, kTab},
    {IDCANCEL, PushButton, "Cancel", 280, 135, 50, 14, kTab},
};

// From the separator at y 55 down this repeats the layout of kCaption without the Advice button,
// so a change to the edit box or its buttons belongs in both lists. The texts end at x 270 and
// 265, just short of the banner at 275.
constexpr ControlTemplate kFootnote[] = {
    {IDC_TEXT2, Text,
     "A footnote shows where a quote comes from or tells the reader more. Type the footnote into the box below, then click OK.",
     10, 5, 260, 20},
    {IDC_TEXT3, Text,
     "The \xA9 button adds the copyright sign. The footnote goes at the bottom of your web page, and its number shows in your text as a link.",
     10, 25, 255, 25},
    {IDC_BANNER, Bitmap, "", 275, 5, 57, 41},
    {kNoId, HorzLine, "", 10, 55, 320, 1},
    {IDC_EDIT_TEXT, RichEdit, "", 10, 65, 320, 30, kShortRich},
    {IDC_CUT, PushButton, "Cut", 10, 105, 40, 14, kTab},
    {IDC_COPY, PushButton, "Copy", 60, 105, 39, 14, kTab},
    {IDC_PASTE, PushButton, "Paste", 110, 105, 40, 14, kTab},
    {IDC_COPYRIGHT, PushButton, "\xA9", 160, 105, 40, 14, kTab},
    {kNoId, HorzLine, "", 10, 126, 320, 1},
    {IDOK, DefPushButton, "OK", 220, 135, 50, 14, kTab},
    {IDCANCEL, PushButton, "Cancel", 280, 135, 50, 14, kTab},
};

// Questions with one text are 71 units high, buttons at y 50; with two
// texts 101 high, buttons at y 80. Button 1 is the default everywhere.
constexpr ControlTemplate kPage1Empty[] = {
    {IDC_TEXT2, Text,
     "None of the elements on your first page is completed yet. You need to complete at least one element before you can go on.",
     10, 10, 220, 25},
    {IDC_TEXT3, Text, "Would you like to go back to complete some elements, or quit the program?", 10, 40,
     220, 25},
    {kNoId, HorzLine, "", 5, 70, 230, 1},
    {IDOK, DefPushButton, "Quit", 185, 80, 50, 14, kTab},
    {IDCANCEL, PushButton, "Back", 125, 80, 50, 14, kTab},
};

// Pattern of the one-text questions: text to y 35, separator at 40, buttons at 50 to 64. Buttons
// are placed from the right in steps of 60, and the first ends at x 235 together with the
// separator.
constexpr ControlTemplate kPage1Partial[] = {
    {IDC_TEXT2, Text,
     "Not all the elements of Web page 1 are completed. You can continue to Web page 2, or go back and finish Web page 1.",
     10, 10, 220, 25},
    {kNoId, HorzLine, "", 5, 40, 230, 1},
    {IDOK, DefPushButton, "Continue", 185, 50, 50, 14, kTab},
    {IDCANCEL, PushButton, "Back", 125, 50, 50, 14, kTab},
};

// Here IDCANCEL means Finish, and the button labelled Cancel is IDC_CHOICE3. Code that treats
// IDCANCEL as "stay on this page" would be wrong for this dialog, though it holds for the
// partial-page questions.
constexpr ControlTemplate kPage1Complete[] = {
    {IDC_TEXT2, Text,
     "Web page 1 is completed! Do you want to continue with a second Web page, or is your project finished?",
     10, 10, 220, 25},
    {kNoId, HorzLine, "", 5, 40, 230, 1},
    {IDOK, DefPushButton, "Continue", 185, 50, 50, 14, kTab},
    {IDCANCEL, PushButton, "Finish", 125, 50, 50, 14, kTab},
    {IDC_CHOICE3, PushButton, "Cancel", 65, 50, 50, 14, kTab},
};

// The same three answers and ids as in kPage1Complete, so both results can be read the same way.
constexpr ControlTemplate kPage2Complete[] = {
    {IDC_TEXT2, Text,
     "Web page 2 is completed! Do you want to continue with a third Web page, or is your project finished?",
     10, 10, 220, 25},
    {kNoId, HorzLine, "", 5, 40, 230, 1},
    {IDOK, DefPushButton, "Continue", 185, 50, 50, 14, kTab},
    {IDCANCEL, PushButton, "Finish", 125, 50, 50, 14, kTab},
    {IDC_CHOICE3, PushButton, "Cancel", 65, 50, 50, 14, kTab},
};

// Ids and places match kPage1Partial: IDOK goes on, IDCANCEL goes back.
constexpr ControlTemplate kPage2Partial[] = {
    {IDC_TEXT2, Text,
     "Not all the elements of Web page 2 are completed. You can continue to Web page 3, or go back and finish Web page 2.",
     10, 10, 220, 25},
    {kNoId, HorzLine, "", 5, 40, 230, 1},
    {IDOK, DefPushButton, "Continue", 185, 50, 50, 14, kTab},
    {IDCANCEL, PushButton, "Back", 125, 50, 50, 14, kTab},
};

// IDOK ends the work on the pages here, whereas in the partial-page questions the same id means
// Continue. The second text, at y 40 to 65, pushes the separator to 70 and the buttons to 80.
constexpr ControlTemplate kPage2Empty[] = {
    {IDC_TEXT2, Text,
     "None of the elements on Web page 2 is completed. You need to complete at least one element before you can start Web page 3.",
     10, 10, 220, 25},
    {IDC_TEXT3, Text,
     "Would you like to go back to complete some elements, or are you finished working on your Web pages?",
     10, 40, 220, 25},
    {kNoId, HorzLine, "", 5, 70, 230, 1},
    {IDOK, DefPushButton, "Finish", 185, 80, 50, 14, kTab},
    {IDCANCEL, PushButton, "Back", 125, 80, 50, 14, kTab},
};

// The text names no next page, because a project has three pages at most.
constexpr ControlTemplate kPage3Partial[] = {
    {IDC_TEXT2, Text,
     "Not all the elements of Web page 3 are completed. You can continue, or go back and finish Web page 3.",
     10, 10, 220, 25},
    {kNoId, HorzLine, "", 5, 40, 230, 1},
    {IDOK, DefPushButton, "Continue", 185, 50, 50, 14, kTab},
    {IDCANCEL, PushButton, "Back", 125, 50, 50, 14, kTab},
};

// The first text is 20 high instead of 25, so the second starts at y 35; separator and button row
// stay where the other two-text questions have them.
constexpr ControlTemplate kPage3Empty[] = {
    {IDC_TEXT2, Text,
     "None of the elements on Web page 3 is completed. A third page needs at least one completed element.",
     10, 10, 220, 20},
    {IDC_TEXT3, Text,
     "Would you like to go back to complete some elements, or are you finished working on your Web pages?",
     10, 35, 220, 25},
    {kNoId, HorzLine, "", 5, 70, 230, 1},
    {IDOK, DefPushButton, "Finish", 185, 80, 50, 14, kTab},
    {IDCANCEL, PushButton, "Back", 130, 80, 50, 14, kTab},
};

// The order is reversed here: IDOK, the Yes button, stands on the left and IDCANCEL on the right.
// Go by id, not by position, when handling or moving these buttons.
constexpr ControlTemplate kExitConfirm[] = {
    {IDC_TEXT2, Text, "Are you sure that you want to exit Folivo?", 10, 10, 220, 20},
    {kNoId, HorzLine, "", 5, 40, 230, 1},
    {IDOK, DefPushButton, "Yes", 125, 50, 50, 14, kTab},
    {IDCANCEL, PushButton, "No", 185, 50, 50, 14, kTab},
};

// Labels are right-aligned and end at x 90, five units before their fields, and sit two units
// lower to line up with the text inside. As usual for a Windows drop-down list, the height of 80
// covers the opened list, so it may reach y 112 in a dialog only 89 high. The list is sorted, so
// an item's index need not follow the order in which drives were added.
constexpr ControlTemplate kProjectDrive[] = {
    {kNoId, Text, "Enter your project name:", 5, 12, 85, 8, kStyleRight},
    {IDC_PROJECT_NAME, Edit, "", 95, 10, 140, 14, kStyleBorder | kStyleAutoHScroll | kTab},
    {kNoId, Text, "Drive:", 5, 34, 85, 8, kStyleRight},
    {IDC_DRIVE_LIST, DropDownList, "", 95, 32, 140, 80, kStyleSorted | kStyleVScroll | kTab},
    {kNoId, HorzLine, "", 5, 58, 232, 1},
    {IDOK, DefPushButton, "OK", 125, 68, 50, 14, kTab},
    {IDCANCEL, PushButton, "Cancel", 185, 68, 50, 14, kTab},
};
} // namespace

// Style 0 gives neither a close box nor a task bar entry, so the template offers only its own
// buttons for leaving. The height of 156 leaves 7 units below the last row, which ends at 149; the
// other templates in this file keep the same margin.
const DialogTemplate kCaptionTemplate{IDD_CAPTION, "IDD_CAPTION", "Enter a Caption", 337, 156, 0, kCaption};
const DialogTemplate kFootnoteTemplate{IDD_FOOTNOTE, "IDD_FOOTNOTE", "Enter a Footnote", 337, 156, 0,
                                       kFootnote};
// Two texts: the buttons end at y 94, hence the height of 101.
const DialogTemplate kPage1EmptyTemplate{IDD_PAGE1_EMPTY,  "IDD_PAGE1_EMPTY", "Folivo", 242, 101,
                                         kDialogAppWindow, kPage1Empty};
// One text: the buttons end at y 64, hence the height of 71.
const DialogTemplate kPage1PartialTemplate{IDD_PAGE1_PARTIAL, "IDD_PAGE1_PARTIAL", "Folivo", 242, 71,
                                           kDialogAppWindow,  kPage1Partial};
const DialogTemplate kPage1CompleteTemplate{IDD_PAGE1_COMPLETE, "IDD_PAGE1_COMPLETE", "Folivo", 242, 71,
                                            kDialogAppWindow,   kPage1Complete};
const DialogTemplate kPage2CompleteTemplate{IDD_PAGE2_COMPLETE, "IDD_PAGE2_COMPLETE", "Folivo", 242, 71,
                                            kDialogAppWindow,   kPage2Complete};
const DialogTemplate kPage2PartialTemplate{IDD_PAGE2_PARTIAL, "IDD_PAGE2_PARTIAL", "Folivo", 242, 71,
                                           kDialogAppWindow,  kPage2Partial};
// The only question dialog here with a system menu and a close box beside its buttons.
const DialogTemplate kPage2EmptyTemplate{
    IDD_PAGE2_EMPTY, "IDD_PAGE2_EMPTY", "Folivo", 242, 101, kDialogAppWindow | kDialogSysMenu, kPage2Empty};
const DialogTemplate kPage3PartialTemplate{IDD_PAGE3_PARTIAL, "IDD_PAGE3_PARTIAL", "Folivo", 242, 71,
                                           kDialogAppWindow,  kPage3Partial};
const DialogTemplate kPage3EmptyTemplate{IDD_PAGE3_EMPTY,  "IDD_PAGE3_EMPTY", "Folivo", 242, 101,
                                         kDialogAppWindow, kPage3Empty};
const DialogTemplate kExitConfirmTemplate{IDD_EXIT_CONFIRM, "IDD_EXIT_CONFIRM", "Folivo", 242, 71,
                                          kDialogAppWindow, kExitConfirm};
// Has a close box but no task bar entry, unlike the questions above. Its buttons end at y 82,
// which gives the height of 89.
const DialogTemplate kProjectDriveTemplate{IDD_PROJECT_DRIVE, "IDD_PROJECT_DRIVE", "Folivo", 242, 89,
                                           kDialogSysMenu,    kProjectDrive};
