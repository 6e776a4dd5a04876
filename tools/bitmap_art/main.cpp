// Draws every bitmap resource, the program icon and the WebData palette
// picture, and writes them into the source tree. The same fonts give the same
// bytes on every run.
#include "tools/bitmap_art/artworks.h"
#include "tools/bitmap_art/bmp_file.h"
#include "tools/bitmap_art/painting.h"

#include <QBuffer>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

namespace {

// Wrong arguments give exit code 2, failures while working give 1.
int Usage() {
  std::fprintf(stderr, "usage: folivo_bitmap_art --resources DIR --webdata DIR --font FILE [--font FILE]\n");
  return 2;
}

std::vector<char> PngBytes(const QImage& image) {
  // Encoding into memory lets the icons go through WriteFileBytes and its error handling like the
  // bitmaps.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return {bytes.begin(), bytes.end()};
}

} // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QString resources, webdata;
  QStringList families;
  const QStringList args = app.arguments();
  // Arguments are read in pairs of option and value; an unknown option ends the run with the usage
  // text.
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--resources")
      resources = args[i + 1];
    else if (args[i] == "--webdata")
      webdata = args[i + 1];
    else if (args[i] == "--font") {
      // Fonts can be registered only once the application object exists.
      const int id = QFontDatabase::addApplicationFont(args[i + 1]);
      if (id < 0) {
        std::fprintf(stderr, "cannot load font %s\n", qPrintable(args[i + 1]));
        return 1;
      }
      families << QFontDatabase::applicationFontFamilies(id).value(0);
    } else
      return Usage();
  }
  if (resources.isEmpty() || webdata.isEmpty() || families.isEmpty())
    return Usage();
  // The second family falls back to the first when one font is given. This comes before the loop
  // below, where the draw functions first run.
  art::SetFontFamilies(families.first(), families.value(1, families.first()));

  try {
    // Opening a file for writing does not create its folders, so they are made first.
    QDir().mkpath(resources + "/bitmaps");
    QDir().mkpath(resources + "/icons");
    QDir().mkpath(webdata);
    // One picture is drawn, reduced to the colour table and written before the next is drawn.
    for (const art::Artwork& a : art::AllArtworks())
      art::WriteFileBytes((resources + "/bitmaps/").toStdString() + a.name + ".bmp",
                          art::EncodeBmp8(art::Quantize(a.draw())));
    for (const auto& [size, image] : art::DrawIcons())
      art::WriteFileBytes(QString("%1/icons/folivo_%2.png").arg(resources).arg(size).toStdString(),
                          PngBytes(image));
    art::WriteFileBytes((webdata + "/palette.bmp").toStdString(),
                        art::EncodeBmp8(art::Quantize(art::DrawPalettePicture())));
  } catch (const std::exception& e) {
    // The first failure ends the run; files already written stay in place.
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
