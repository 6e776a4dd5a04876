#pragma once

#include <span>

// Dialog templates as the program's resource compiler would have produced
// them: controls with ids, kinds, texts and rectangles in dialog units.

enum class ControlKind {
  PushButton,
  DefPushButton,
  Text,         // static text, wraps inside its rectangle
  Bitmap,       // static bitmap; takes the size of the bitmap it is given
  SunkenBitmap, // static bitmap inside a one-pixel sunken edge
  HorzLine,     // etched or sunken separator line
  VertLine,
  EtchedFrame, // an empty etched rectangle, such as a preview frame
  GroupBox,
  AutoRadio,
  Edit,         // single-line edit box
  DropDownList, // drop-down list without an edit part
  RichEdit,
};

// Style bits a control may carry beside its kind.
enum ControlStyle : unsigned {
  kStyleGroup = 0x1, // first control of a group (radio buttons)
  kStyleTabStop = 0x2,
  kStyleBorder = 0x4,
  kStyleMultiline = 0x8,
  kStyleAutoHScroll = 0x10,
  kStyleAutoVScroll = 0x20,
  kStyleVScroll = 0x40,
  kStyleWantReturn = 0x80,
  kStyleSorted = 0x100,
  kStyleRight = 0x200,  // right-aligned text
  kStyleCenter = 0x400, // text centred both ways (buttons)
  kStyleReadOnly = 0x800,
};

// Styles of the dialog window itself.
enum DialogStyle : unsigned {
  kDialogSysMenu = 0x1,   // a system menu and a close box
  kDialogAppWindow = 0x2, // shown in the task bar
};

// The id of controls that the program never addresses.
inline constexpr int kNoId = -1;

struct ControlTemplate {
  int id;
  ControlKind kind;
  const char* text; // Windows-1252, never null
  int x, y, width, height;
  unsigned style = 0;
};

struct DialogTemplate {
  int id;
  const char* name; // the IDD_ name, for screenshots and messages
  const char* caption;
  int width, height;
  unsigned style;
  std::span<const ControlTemplate> controls;
};

// The template with the given id, or null when there is none.
const DialogTemplate* FindDialogTemplate(int id);

// Every template of the program, in id order.
std::span<const DialogTemplate* const> AllDialogTemplates();
