#pragma once

#include "platform/core/geometry.h"
#include "platform/core/sec_picture_base.h"
#include "project/element.h"
#include "project/zeroed_bytes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One web page: its element texts, two pictures, the footnote marks of its
// two texts and its generated HTML. Every buffer is allocated once here.
struct PageRecord {
  static constexpr std::size_t kHtmlCapacity = 196608;

  PageRecord();

  std::int16_t m_started = 0;
  std::int16_t m_complete = 0;
  // NUL-terminated texts of fixed capacity (ElementCapacity), by ElementId.
  std::array<ZeroedBytes, kElementCount> m_elementText;
  // Lengths with the NUL counted: 1 is empty. Presence is length > 1.
  std::array<std::int32_t, kElementCount> m_elementLength{};

  std::unique_ptr<SECPictureBase> m_picture1;
  std::string m_picturePath1;
  std::string m_pictureName1;
  RECT m_pictureRect1{};
  std::int16_t m_pictureKind1 = 0;
  // True while the picture in memory is the one in the file at
  // m_picturePath1 (reloaded from it or stored to it), so a copy of the
  // project can take that file's bytes instead of encoding it again.
  bool m_pictureInFile1 = false;

  std::unique_ptr<SECPictureBase> m_picture2;
  std::string m_picturePath2;
  std::string m_pictureName2;
  RECT m_pictureRect2{};
  std::int16_t m_pictureKind2 = 0;
  bool m_pictureInFile2 = false;

  std::int32_t m_footnoteCount1 = 0;
  std::array<std::int32_t, 4> m_footnotePos1{};
  std::int32_t m_footnoteCount2 = 0;
  std::array<std::int32_t, 4> m_footnotePos2{};

  std::int32_t m_htmlLength = 1;
  // Generated page; starts at kHtmlCapacity bytes and grows only for a page
  // that needs more, so nothing the user typed is cut.
  ByteBuffer m_html;

  bool IsPresent(int id) const { return m_elementLength[static_cast<std::size_t>(id)] > 1; }
  const char* Text(int id) const { return m_elementText[static_cast<std::size_t>(id)].get(); }
  std::string_view TextView(int id) const;
  // Stores text and its length; a text longer than the capacity minus one is
  // cut at the capacity, so the buffer is never written past.
  void SetText(int id, std::string_view text);
  void ClearText(int id) { SetText(id, {}); }
};
