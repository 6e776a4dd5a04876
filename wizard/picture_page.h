#pragma once

#include "platform/core/bitmap.h"
#include "platform/core/geometry.h"
#include "platform/ui/property_page.h"

#include <cstdint>
#include <string>

// The page that edits picture 1 or 2 of the current web page: a file, a
// pasted bitmap or none, with a preview in its frame and the caption dialog.
// OK stores the picture and saves the project; Cancel puts back the picture
// the page was opened with. Both return to the page builder.
class CPicturePage : public CPropertyPage {
  Q_OBJECT
public:
  CPicturePage();
  ~CPicturePage() override;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  virtual void OnOkButton();
  virtual void OnCancelButton();
  virtual void OnAdvice();
  virtual void OnSelectFile();
  virtual void OnEnterCaption();
  virtual void OnPasteImage();
  virtual void OnClear();
  void OnPaint();

  HBITMAP m_bannerBitmap = nullptr;
  HBITMAP m_diagramBitmap = nullptr;
  HBITMAP m_picture1DiagramBitmap = nullptr;
  HBITMAP m_picture2DiagramBitmap = nullptr;
  RECT m_frameRect{};
  // The picture element as it was on activation; kept whole, whatever its
  // length.
  std::string m_savedName;
  std::int32_t m_savedLength = 0;

private:
  // Shows a loaded or cleared picture at once.
  void RedrawPreview();
  // Loads a picture file into the edited slot; true when it was taken.
  bool LoadIntoSlot(const std::string& path, const std::string& name);
};
