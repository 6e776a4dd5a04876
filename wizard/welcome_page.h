#pragma once

#include "platform/core/bitmap.h"
#include "platform/core/geometry.h"
#include "platform/ui/property_page.h"

#include <QFont>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The first page: two picture buttons, "Make a New Project " (on to naming
// the project) and "Modify an Existing Project " (open a project file, then
// on to the project type), and Close. A press shows a picture's pressed
// image; the release alone decides which action runs.
class CWelcomePage : public CPropertyPage {
  Q_OBJECT
public:
  CWelcomePage();
  ~CWelcomePage() override;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  virtual void OnExit();
  virtual void OnNewProject();
  virtual void OnModifyProject();

  void OnPaint();
  void OnLButtonDown(unsigned flags, POINT point);
  void OnLButtonUp(unsigned flags, POINT point);

  // The resources of the six bitmaps below, in their order.
  static std::span<const std::string_view> PictureNames();

  QFont m_captionFont;
  HBITMAP m_bannerBitmap = nullptr;
  HBITMAP m_cornerBitmap = nullptr;
  HBITMAP m_newUpBitmap = nullptr;
  HBITMAP m_modifyUpBitmap = nullptr;
  HBITMAP m_newDownBitmap = nullptr;
  HBITMAP m_modifyDownBitmap = nullptr;

private:
  // Reloads the six bitmaps in the wizard palette and shows the normal ones.
  void RefreshPictures();
  void LoadAndShowPictures();
  void DeleteBitmaps();
};

// Set once the welcome page has refreshed its pictures on its first paint
// of the run; never cleared.
extern std::uint16_t g_welcomePainted;

// Asks for a project file to open, starting in the start folder: 1 with its
// full path in path, 0 when cancelled (path unchanged). The process's
// current folder stays as it was.
std::int16_t BrowseForProjectFile(QWidget* owner, std::string& path);
