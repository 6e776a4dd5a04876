#pragma once

#include "platform/core/palette.h"
#include "platform/core/sec_dib.h"
#include "platform/ui/property_sheet.h"

#include <QIcon>

#include <memory>

// The wizard sheet: the program's one window, holding the eleven pages by
// WizardPageIndex. Pages move with SetActivePage and end the wizard with
// EndDialog(kSheetExit). The pages carry their own buttons; the sheet hides the
// standard ones and gives itself a system menu with a help item, an icon and
// the wizard palette.
class CTovelMain : public CPropertySheet {
  Q_OBJECT
public:
  explicit CTovelMain(QWidget* parent = nullptr);
  ~CTovelMain() override;

  // The system menu's help item.
  static constexpr unsigned kHelpCommand = 16;

  // Makes sure the wizard palette exists: loads the palette picture (WebData
  // entry 1) when there is no palette yet. A picture that cannot be decoded
  // or has no colour table leaves no palette, and the next call tries again;
  // one that cannot be opened throws CFileException.
  void EnsurePalette();
  // Selects the wizard palette, when there is one, into the drawing context
  // of window as its foreground palette and realises it.
  void RealizeWizardPalette(QWidget* window);

  BOOL OnInitDialog() override;
  void OnSysCommand(unsigned id, long param) override;
  // Enter never takes the pupil backwards: a page whose focus would rest on
  // Back starts on Next, or where Next is off on the page's default button,
  // or else on the page itself (Enter then does the page's default action).
  void OnPageShown(CPropertyPage& page) override;
  // Keeps the palette realised, then paints; minimised, draws the icon.
  virtual void OnPaint(QPainter& painter);
  virtual QIcon OnQueryDragIcon();
  // Another window realised its palette: realise ours in the background,
  // unless the change came from the sheet or a window inside it.
  virtual void OnPaletteChanged(QWidget* focusWindow);
  // Realises the wizard palette; TRUE when entries changed (the window is
  // then repainted).
  virtual BOOL OnQueryNewPalette();

  QIcon m_hIcon;
  std::unique_ptr<SECDib> m_paletteImage;
  std::int16_t m_paletteLoaded = 0;
  std::unique_ptr<CPalette> m_palette;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  // m_hIcon, its pictures decoded on first use.
  const QIcon& Icon();

  bool m_inPaletteChanged = false;
  bool m_iconGiven = false;
};

// The wizard palette: entries 10 to 63 are those of palette (the palette
// picture's colours) with PC_NOCOLLAPSE, the others the system palette's at
// the same places, flags 0. Positions palette does not have take the system
// palette's entry too.
std::unique_ptr<CPalette> MakeWizardPalette(const CPalette& palette);

inline constexpr std::uint8_t PC_NOCOLLAPSE = 4;

// The sheet while the wizard runs.
extern CTovelMain* g_sheet;
