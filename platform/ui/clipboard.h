#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The clipboard as the program uses it: text (Windows-1252, CR LF line
// breaks), rich text (RTF bytes) and device-independent bitmaps (packed
// DIBs). Tests install their own.
class Clipboard {
public:
  virtual ~Clipboard() = default;
  // False when another program holds the clipboard.
  virtual bool Open() { return true; }
  virtual void Close() {}

  virtual bool HasText() const = 0;
  virtual std::string GetText() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual bool HasRichText() const = 0;
  virtual std::string GetRichText() const = 0;
  virtual void SetRichText(const std::string& rtf) = 0;
  virtual bool HasDib() const = 0;
  // Empty when there is no bitmap, or when the picture is too large to
  // take (then DibTooLarge says so).
  virtual std::vector<std::uint8_t> GetDib() const = 0;
  virtual bool DibTooLarge() const { return false; }
  virtual void SetDib(const std::vector<std::uint8_t>& dib) = 0;
};

// The clipboard in use: the system's, or the one a test installed.
Clipboard& GetClipboard();
// Installs clipboard (not owned; null restores the system's); returns the
// previous one.
Clipboard* SetClipboard(Clipboard* clipboard);
