/*
 * Turns a project into the bytes of its file and back. Save fills the header fields, has
 * EncodeProjectFile build the file in memory and writes it; Open reads the bytes, has
 * DecodeProjectFile check and unpack them, then reloads the pictures. Encoder and decoder walk the
 * same order: the header, then for each page its length-prefixed texts and two footnote groups. A
 * change to one needs the matching change in the other, and in MaxProjectFileSize. Numbers are
 * stored lowest byte first.
 */
#include "project/project_file.h"

#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "project/path_utils.h"
#include "project/web_project.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <tuple>

namespace {

// Appends to a vector it does not own, which must outlive it.
class Writer {
public:
  explicit Writer(std::vector<std::uint8_t>& out) : m_out(out) {}
  void Bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    m_out.insert(m_out.end(), b, b + n);
  }
  void I32(std::int32_t v) { Le(static_cast<std::uint32_t>(v), 4); }
  void I16(std::int16_t v) { Le(static_cast<std::uint16_t>(v), 2); }

private:
  // Shifting instead of copying memory makes the order independent of the machine: 300 in two
  // bytes is 0x2C, 0x01.
  void Le(std::uint32_t v, int n) {
    for (int k = 0; k < n; ++k)
      m_out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
  }
  std::vector<std::uint8_t>& m_out;
};

// Reads forward through bytes it does not own. A read that does not fit returns false and leaves
// position and target unchanged.
class Reader {
public:
  explicit Reader(std::span<const std::uint8_t> in) : m_in(in) {}
  bool Bytes(void* p, std::size_t n) {
    // m_at never passes the end, so the subtraction cannot wrap, whereas m_at + n could.
    if (m_in.size() - m_at < n)
      return false;
    std::memcpy(p, m_in.data() + m_at, n);
    m_at += n;
    return true;
  }
  bool I32(std::int32_t& v) {
    std::uint8_t b[4];
    if (!Bytes(b, 4))
      return false;
    // The top byte is shifted as unsigned because it can reach the sign bit.
    v = static_cast<std::int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) |
                                  (static_cast<std::uint32_t>(b[3]) << 24));
    return true;
  }

private:
  std::span<const std::uint8_t> m_in;
  std::size_t m_at = 0;
};

std::int32_t Le32(const std::uint8_t* p) {
  return static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) |
                                   (static_cast<std::uint32_t>(p[3]) << 24));
}
std::int16_t Le16(const std::uint8_t* p) {
  return static_cast<std::int16_t>(p[0] | (p[1] << 8));
}

// All four positions are in the file whatever the count, so all are read even when the count is 1;
// stopping early would shift every later field.
bool ReadFootnotes(Reader& in, std::int32_t& count, std::array<std::int32_t, 4>& positions) {
  if (!in.I32(count))
    return false;
  for (std::int32_t& p : positions)
    if (!in.I32(p))
      return false;
  return count >= 0 && count <= 4;
}

} // namespace

std::size_t MaxProjectFileSize() {
  // Two footnote groups, each a count and four positions of 4 bytes: 2 x 5 x 4 = 40.
  std::size_t page = 40;
  for (int id = 0; id < kElementCount; ++id)
    page += 4 + static_cast<std::size_t>(ElementCapacity(id));
  return kProjectHeaderSize + CWebProject::kPageCount * page;
}

std::vector<std::uint8_t> EncodeProjectFile(const CWebProject& project) {
  std::vector<std::uint8_t> out;
  std::size_t size = kProjectHeaderSize;
  for (const PageRecord& page : project.m_pages) {
    size += 40;
    // This sum only sizes the reservation; max keeps a negative length from turning into a huge
    // unsigned number.
    for (std::int32_t length : page.m_elementLength)
      size += 4 + static_cast<std::size_t>(std::max(length, 0));
  }
  out.reserve(size);
  Writer w(out);
  w.I32(project.m_magic);
  w.I32(project.m_recordSize);
  w.I16(project.m_headerType);
  w.I16(project.m_headerStyle);
  w.Bytes(project.m_headerReserved.data(), project.m_headerReserved.size());
  for (const PageRecord& page : project.m_pages) {
    for (int id = 0; id < kElementCount; ++id) {
      // The length includes the terminating null: "abc" is written as 4 and four bytes, an empty
      // text as 1 and one byte.
      std::int32_t length = page.m_elementLength[static_cast<std::size_t>(id)];
      w.I32(length);
      w.Bytes(page.Text(id), static_cast<std::size_t>(length));
    }
    w.I32(page.m_footnoteCount1);
    for (std::int32_t p : page.m_footnotePos1)
      w.I32(p);
    w.I32(page.m_footnoteCount2);
    for (std::int32_t p : page.m_footnotePos2)
      w.I32(p);
  }
  return out;
}

// Fills project while it reads, so after false the project may be partly overwritten and the
// caller has to reset it.
bool DecodeProjectFile(std::span<const std::uint8_t> bytes, CWebProject& project) {
  // The header block takes whatever part of it the file holds.
  std::size_t headerBytes = std::min(bytes.size(), kProjectHeaderSize);
  std::uint8_t header[kProjectHeaderSize] = {};
  std::memcpy(header, bytes.data(), headerBytes);
  // Each field is taken only if it is complete: a file of 10 bytes sets the check values and the
  // type, not the style, and is then rejected.
  if (headerBytes >= 4)
    project.m_magic = Le32(header);
  if (headerBytes >= 8)
    project.m_recordSize = Le32(header + 4);
  if (headerBytes >= 10)
    project.m_headerType = Le16(header + 8);
  if (headerBytes >= 12)
    project.m_headerStyle = Le16(header + 10);
  if (headerBytes > 12)
    std::memcpy(project.m_headerReserved.data(), header + 12, headerBytes - 12);
  // Must come before the subspan below, which is undefined for an offset past the end.
  if (headerBytes < kProjectHeaderSize || project.m_magic != CWebProject::kMagic ||
      project.m_recordSize != CWebProject::kRecordSize)
    return false;
  if (project.m_headerType < 0 || project.m_headerType > 2 || project.m_headerStyle < 0 ||
      project.m_headerStyle > 2)
    return false;
  // The working type and style change only once the header values have passed the range check.
  project.m_type = project.m_headerType;
  project.m_style = project.m_headerStyle;

  Reader in(bytes.subspan(kProjectHeaderSize));
  for (PageRecord& page : project.m_pages) {
    for (int id = 0; id < kElementCount; ++id) {
      std::int32_t length = 0;
      // Checked before the read because the text goes straight into a buffer of the element's
      // capacity.
      if (!in.I32(length) || length < 1 || length > ElementCapacity(id))
        return false;
      char* text = page.m_elementText[static_cast<std::size_t>(id)].get();
      if (!in.Bytes(text, static_cast<std::size_t>(length)))
        return false;
      // Ends the text even if the file has another byte there: five bytes "Hello" become "Hell".
      text[length - 1] = '\0';
      page.m_elementLength[static_cast<std::size_t>(id)] = length;
    }
    if (!ReadFootnotes(in, page.m_footnoteCount1, page.m_footnotePos1) ||
        !ReadFootnotes(in, page.m_footnoteCount2, page.m_footnotePos2))
      return false;
  }
  return true;
}

// An empty folder saves to the current path; otherwise folder "/work" and name "site" give
// "/work/site.fvw". Returns 0, and failures leave as exceptions.
std::int16_t CWebProject::Save(const std::string& folder, const std::string& name) {
  std::string newFolder = m_folder, newName = m_name, newPath = m_path;
  if (!folder.empty()) {
    newFolder = GetAbsolutePath(folder);
    newName = name;
    newPath = newFolder + "/" + name + ".fvw";
  }
  // Written beside the old file and renamed over it on Close, so a failed
  // save leaves the last good project file whole.
  CFile file(newPath, CFile::modeCreate | CFile::modeWrite | CFile::modeReplace);
  // The header copies go into the file; the record takes them, and the new
  // name, only once the file is in place, so a failed save changes nothing.
  const auto header = std::tuple(m_recordSize, m_headerType, m_headerStyle, m_magic);
  // EncodeProjectFile reads the header from the record, so these must be set before it runs.
  m_recordSize = kRecordSize;
  m_headerType = m_type;
  m_headerStyle = m_style;
  m_magic = kMagic;
  try {
    std::vector<std::uint8_t> bytes = EncodeProjectFile(*this);
    file.Write(bytes.data(), bytes.size());
    // Closed explicitly inside the try block, so that a failed rename also restores the header
    // fields.
    file.Close();
  } catch (...) {
    // The order here must match that of the tuple above.
    std::tie(m_recordSize, m_headerType, m_headerStyle, m_magic) = header;
    throw;
  }
  m_path = newPath;
  m_folder = newFolder;
  m_name = newName;
  return 0;
}

// The old project is gone even when the file cannot be opened, as Reset comes first. Returns 0
// when loaded and 1 when the content is rejected.
std::int16_t CWebProject::Open(const std::string& path) {
  Reset();
  std::vector<std::uint8_t> bytes;
  {
    CFile file(path, CFile::modeRead);
    // Nothing past the largest valid file is looked at.
    bytes.resize(MaxProjectFileSize());
    // Cuts the buffer to the bytes really read, so the decoder sees the true end of a short file.
    bytes.resize(file.Read(bytes.data(), bytes.size()));
    file.Close();
  }
  if (!DecodeProjectFile(bytes, *this)) {
    // Nothing read is kept but the header block, which Reset leaves alone.
    Reset();
    AfxMessageBox(LoadResString(IDS_FILE_CORRUPTED), MB_OK);
    return 1;
  }
  // A path without a folder part is taken from the current folder, so the
  // project's files go beside its project file and never to the root.
  const std::string absolute = GetAbsolutePath(path);
  m_path = absolute;
  // "/work/site.fvw" gives the name "site" and the folder "/work".
  m_name = StripExtension(absolute.substr(absolute.rfind('/') + 1));
  m_folder = GetDirectoryOf(absolute);
  // Needs m_folder, from which the picture paths are built.
  ReloadAllPictures();
  return 0;
}
