/*
 * Carries text, RTF and bitmaps between the program's formats and Qt's system clipboard. Getters
 * read Qt's clipboard afresh on each call; the one thing remembered between calls is whether the
 * last GetDib met a picture that was too large. Callers reach all this through GetClipboard, which
 * prefers an installed clipboard over the system's.
 */
#include "platform/ui/clipboard.h"

#include "platform/ui/clipboard_picture.h"
#include "platform/ui/packed_dib.h"
#include "platform/ui/text_codec.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <utility>

namespace {
const QString kRtfMime = QStringLiteral("text/rtf");
const QString kRtfMimeAlt = QStringLiteral("application/rtf");

class SystemClipboard : public Clipboard {
public:
  bool HasText() const override { return Data() && Data()->hasText(); }
  std::string GetText() const override {
    QString text = QGuiApplication::clipboard()->text();
    // Down to LF first, then up to CR LF: without this step "a\r\nb" would become "a\r\r\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\n'), QStringLiteral("\r\n"));
    return ToAnsi(text);
  }
  void SetText(const std::string& text) override {
    QString unicode = FromAnsi(text);
    unicode.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QGuiApplication::clipboard()->setText(unicode);
  }
  bool HasRichText() const override {
    return Data() && (Data()->hasFormat(kRtfMime) || Data()->hasFormat(kRtfMimeAlt));
  }
  std::string GetRichText() const override {
    if (!Data())
      return {};
    // With neither format present this asks for the second one and gets empty bytes.
    QByteArray rtf = Data()->data(Data()->hasFormat(kRtfMime) ? kRtfMime : kRtfMimeAlt);
    return rtf.toStdString();
  }
  void SetRichText(const std::string& rtf) override {
    auto* data = new QMimeData;
    QByteArray bytes = QByteArray::fromStdString(rtf);
    data->setData(kRtfMime, bytes);
    data->setData(kRtfMimeAlt, bytes);
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
  }
  bool HasDib() const override { return Data() && Data()->hasImage(); }
  std::vector<std::uint8_t> GetDib() const override {
    // Cleared before the early return, so that a refusal of an earlier picture does not outlast
    // it.
    m_tooLarge = false;
    QImage image;
    if (!Data())
      return {};
    ClipboardPicture read = ReadClipboardPicture(*Data(), image);
    m_tooLarge = read == ClipboardPicture::TooLarge;
    return read == ClipboardPicture::Read ? PackedDibFromImage(image) : std::vector<std::uint8_t>();
  }
  bool DibTooLarge() const override { return m_tooLarge; }
  void SetDib(const std::vector<std::uint8_t>& dib) override {
    QGuiApplication::clipboard()->setImage(ImageFromPackedDib(dib));
  }

private:
  mutable bool m_tooLarge = false;
  static const QMimeData* Data() { return QGuiApplication::clipboard()->mimeData(); }
};

Clipboard*& Installed() {
  static Clipboard* installed = nullptr;
  return installed;
}
} // namespace

Clipboard& GetClipboard() {
  static SystemClipboard system;
  return Installed() ? *Installed() : system;
}

Clipboard* SetClipboard(Clipboard* clipboard) {
  // Gives null when the system's clipboard was in use; passing the result back later restores what
  // was there.
  return std::exchange(Installed(), clipboard);
}
