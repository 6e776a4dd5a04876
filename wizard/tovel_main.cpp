/*
 * Runs the wizard's frame window: its system menu, first focus, icon and palette. The palette is
 * built by EnsurePalette from the palette picture and kept in m_palette; start-up, painting and
 * the palette messages all pass through that method, so a failed load is tried again at the next
 * of them. OnPaletteChanged and OnQueryNewPalette share m_inPaletteChanged, which decides between
 * background and foreground. The icon is decoded late, on first use, and then kept.
 */
#include "wizard/tovel_main.h"

#include "platform/core/device_context.h"
#include "platform/core/file.h"
#include "platform/ui/property_page.h"
#include "project/web_data.h"
#include "resources/bitmap_resources.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "wizard/choice_dlg.h"
#include "wizard/tovel_app.h"

#include <QPainter>
#include <QPushButton>
#include <QTimer>

CTovelMain* g_sheet = nullptr;

namespace {
constexpr int kStandardButtons[] = {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, ID_HELP, IDCANCEL, IDHELP};
constexpr int kIconSize = 32;

// A picture that fails to decode is left out. If all fail the icon stays null, and Icon() then
// decodes again at its next call.
QIcon ProgramIcon() {
  QIcon icon;
  for (const IconImage& image : FolivoIconImages()) {
    QPixmap pixmap;
    if (pixmap.loadFromData(image.data, static_cast<uint>(image.size), "PNG"))
      icon.addPixmap(pixmap);
  }
  return icon;
}
} // namespace

CTovelMain::CTovelMain(QWidget* parent) : CPropertySheet(LoadResString(IDS_APP_TITLE), parent, 0) {}

CTovelMain::~CTovelMain() = default;

std::unique_ptr<CPalette> MakeWizardPalette(const CPalette& palette) {
  const std::vector<PALETTEENTRY>& system = StandardSystemPalette();
  LOGPALETTE description;
  description.palVersion = 0x300;
  description.palNumEntries = 256;
  description.palPalEntry.resize(256);
  for (int i = 0; i < 256; ++i) {
    auto at = static_cast<std::size_t>(i);
    PALETTEENTRY entry = at < system.size() ? system[at] : PALETTEENTRY{};
    entry.peFlags = 0;
    // The last test covers short picture palettes: with 40 entries, 10 to 39 come from the picture
    // and 40 to 63 keep the system colours. The picture's own flags are overwritten.
    if (i >= 10 && i <= 63 && i < palette.GetEntryCount()) {
      entry = palette.Entries()[at];
      entry.peFlags = PC_NOCOLLAPSE;
    }
    description.palPalEntry[at] = entry;
  }
  return std::unique_ptr<CPalette>(CreatePalette(&description));
}

void CTovelMain::EnsurePalette() {
  if (m_palette)
    return;
  // Each try starts with a fresh image, so nothing of a failed load is carried over.
  m_paletteImage = std::make_unique<SECDib>();
  // Stays 0 when the file cannot be opened and the load throws.
  m_paletteLoaded = 0;
  m_paletteLoaded = m_paletteImage->LoadFromFile(GetWebDataPath(WEBDATA_PALETTE_PICTURE)) ? 1 : 0;
  if (m_paletteLoaded && m_paletteImage->m_palette)
    m_palette = MakeWizardPalette(*m_paletteImage->m_palette);
}

BOOL CTovelMain::OnInitDialog() {
  BOOL result = CPropertySheet::OnInitDialog();
  ModifyStyle(0, WS_SYSMENU | WS_MINIMIZEBOX);
  if (std::string help = LoadResString(IDS_HELP_ITEM); !help.empty()) {
    AppendSystemMenuSeparator();
    AppendSystemMenuItem(kHelpCommand, help);
  }
  for (int id : kStandardButtons)
    if (QWidget* button = GetDlgItem(id))
      button->hide();
  // The height must be cut before CenterWindow, which would otherwise centre the taller window.
  setFixedSize(width(), height() - kButtonBand); // the standard buttons' band, cut off
  EnsurePalette();
  OnQueryNewPalette();
  RealizeWizardPalette(this);
  CenterWindow();
  return result;
}

void CTovelMain::OnPageShown(CPropertyPage& page) {
  QWidget* back = page.GetDlgItem(IDC_BACK);
  if (back == nullptr || focusWidget() != back)
    return;
  // isHidden() is true only for a widget hidden itself, so a button still counts as usable when
  // merely its page is not on the screen yet.
  auto usable = [](QWidget* widget) {
    return widget != nullptr && widget->isEnabled() && !widget->isHidden();
  };
  if (QWidget* next = page.GetDlgItem(IDC_NEXT); usable(next)) {
    page.GotoDlgCtrl(next);
    return;
  }
  for (QPushButton* button : page.findChildren<QPushButton*>()) {
    // Back is passed over even when it is the default button, since focus there is what this
    // method moves away.
    if (button->isDefault() && button != back && usable(button)) {
      page.GotoDlgCtrl(button);
      return;
    }
  }
  page.setFocus();
}

void CTovelMain::OnSysCommand(unsigned id, long param) {
  // Windows keeps the low four bits of a system command for itself, so they are masked off: 0x13
  // becomes 0x10, which is kHelpCommand. A new command id therefore needs those bits zero.
  if ((id & 0xFFF0) == kHelpCommand) {
    if (g_app)
      g_app->ShowHelpContents();
    return;
  }
  if (id == SC_MAXIMIZE)
    return;
  // Handled here in both cases: when the user declines, the base class does not see the command
  // and the wizard stays open.
  if (id == SC_CLOSE) {
    // Ends without saving the project.
    if (ConfirmExit())
      g_sheet->EndDialog(kSheetExit);
    return;
  }
  CPropertySheet::OnSysCommand(id, param);
}

const QIcon& CTovelMain::Icon() {
  if (m_hIcon.isNull())
    m_hIcon = ProgramIcon();
  return m_hIcon;
}

void CTovelMain::paintEvent(QPaintEvent* event) {
  CPropertySheet::paintEvent(event);
  QPainter painter(this);
  // Painting is no user action: a palette picture that cannot be opened was
  // reported when the window was made, and is not reported on every paint.
  try {
    OnPaint(painter);
  } catch (const CFileException&) {
  }
  // The icon (seven pictures to decode and hand to the window manager) is
  // given once the window's first picture is on the screen.
  if (!m_iconGiven) {
    // Set before the timer fires, so further paints do not queue the icon again. With this as its
    // context, the call is dropped if the sheet is destroyed first.
    m_iconGiven = true;
    QTimer::singleShot(0, this, [this] { setWindowIcon(Icon()); });
  }
}

void CTovelMain::OnPaint(QPainter& painter) {
  EnsurePalette();
  if (isMinimized()) {
    // Centres the icon, an odd spare pixel going to the left: width 37 gives x = 3 and leaves 2 on
    // the right.
    int x = (width() - kIconSize + 1) / 2;
    int y = (height() - kIconSize + 1) / 2;
    Icon().paint(&painter, x, y, kIconSize, kIconSize);
    return;
  }
  RealizeWizardPalette(this);
}

void CTovelMain::RealizeWizardPalette(QWidget* window) {
  if (!m_palette)
    return;
  HDC dc = GetDC(window);
  dc->SelectPalette(m_palette.get(), FALSE);
  dc->RealizePalette();
  ReleaseDC(window, dc);
}

QIcon CTovelMain::OnQueryDragIcon() {
  return Icon();
}

void CTovelMain::OnPaletteChanged(QWidget* focusWindow) {
  // Answering a change the sheet made itself would realise the palette again and could go round
  // without end. A null focusWindow counts as foreign.
  if (focusWindow == this || (focusWindow && isAncestorOf(focusWindow)))
    return;
  m_inPaletteChanged = true;
  OnQueryNewPalette();
  m_inPaletteChanged = false;
}

BOOL CTovelMain::OnQueryNewPalette() {
  EnsurePalette();
  if (!m_palette)
    return FALSE;
  HDC dc = GetDC(this);
  // TRUE asks for the background, so that answering another window's change does not take the
  // colours back from it.
  HPALETTE previous = dc->SelectPalette(m_palette.get(), m_inPaletteChanged ? TRUE : FALSE);
  unsigned changed = dc->RealizePalette();
  // The previous palette goes back in before the context is released, so m_palette does not stay
  // selected there.
  dc->SelectPalette(previous, TRUE);
  ReleaseDC(this, dc);
  if (changed) {
    update();
    return TRUE;
  }
  return FALSE;
}
