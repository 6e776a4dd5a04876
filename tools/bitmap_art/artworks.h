#pragma once

#include <QImage>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace art {

// One bitmap resource: its name and how to draw it at its size.
struct Artwork {
  std::string name;
  std::function<QImage()> draw;
};

std::vector<Artwork> BannerArtworks();
std::vector<Artwork> SceneArtworks();
std::vector<Artwork> DiagramArtworks();
std::vector<Artwork> PageSampleArtworks();

// Every bitmap resource of the program.
std::vector<Artwork> AllArtworks();

// The WebData palette picture: one swatch per art colour.
QImage DrawPalettePicture();

// The program icon at the sizes a desktop asks for, largest last.
std::vector<std::pair<int, QImage>> DrawIcons();

} // namespace art
