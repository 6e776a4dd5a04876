#pragma once

#include "platform/core/palette.h"
#include "platform/core/sec_dib.h"
#include "platform/ui/property_sheet.h"

#include <memory>

// The wizard sheet: the program's one window, holding the eleven pages by
// WizardPageIndex. Pages move with SetActivePage and end the wizard with
// EndDialog(0).
class CTovelMain : public CPropertySheet {
  Q_OBJECT
public:
  explicit CTovelMain(QWidget* parent = nullptr);
  ~CTovelMain() override;

  std::unique_ptr<SECDib> m_paletteImage;
  std::int16_t m_paletteLoaded = 0;
  std::unique_ptr<CPalette> m_palette;
};

// The sheet while the wizard runs.
extern CTovelMain* g_sheet;
