#pragma once

#include "platform/ui/clipboard.h"
#include "platform/ui/packed_dib.h"
#include "project/web_project.h"
#include "tests/support/temp_dir.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

// A clipboard of the test's own, installed for the life of the object.
class FakeClipboard : public Clipboard {
public:
  FakeClipboard() { m_previous = SetClipboard(this); }
  ~FakeClipboard() override { SetClipboard(m_previous); }

  bool Open() override { return openable; }
  void Close() override { ++closed; }
  bool HasText() const override { return !text.empty(); }
  std::string GetText() const override { return text; }
  void SetText(const std::string& t) override { text = t; }
  bool HasRichText() const override { return false; }
  std::string GetRichText() const override { return {}; }
  void SetRichText(const std::string&) override {}
  bool HasDib() const override { return offersDib; }
  std::vector<std::uint8_t> GetDib() const override { return dib; }
  bool DibTooLarge() const override { return tooLarge; }
  void SetDib(const std::vector<std::uint8_t>& d) override {
    dib = d;
    offersDib = !d.empty();
  }

  std::string text;
  std::vector<std::uint8_t> dib;
  bool offersDib = false;
  bool tooLarge = false;
  bool openable = true;
  int closed = 0;

private:
  Clipboard* m_previous = nullptr;
};

// A w x h picture of one colour.
inline QImage SolidImage(int w, int h, QColor colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// Puts g_project back to an empty project named Volcanoes whose folder is
// dir, editing element of web page 1.
inline void ResetProjectIn(const TempDir& dir, std::int16_t element = ELEMENT_PICTURE1) {
  g_project->Reset();
  g_project->m_name = "Volcanoes";
  g_project->m_folder = dir.Path();
  g_project->m_path = dir / "Volcanoes.fvw";
  g_project->m_curPage = 0;
  g_project->m_curElement = element;
  g_project->m_pictureChanged = 0;
}

// Makes project g_project for the life of the object.
class ProjectSwap {
public:
  explicit ProjectSwap(CWebProject& project) : m_previous(g_project) { g_project = &project; }
  ~ProjectSwap() { g_project = m_previous; }

private:
  CWebProject* m_previous;
};

// The colour at a point of what widget shows.
inline QColor ShownColour(QWidget& widget, int x, int y) {
  return widget.grab().toImage().pixelColor(x, y);
}

// Saves a picture of widget as name.png when screenshots are asked for
// (FOLIVO_SCREENSHOTS names the folder).
void SaveScreenshot(QWidget& widget, const std::string& name);
