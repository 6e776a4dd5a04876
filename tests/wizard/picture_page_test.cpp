/*
 * Drives the picture page through its buttons and checks what reaches the preview, the project
 * record and the disk. The fixture ties a temporary project folder, a sheet and a message recorder
 * together; a test stores a picture if it needs one, opens the page, clicks, and then looks at the
 * shared g_project. Paste and Select File change the picture slot at once, while the element's
 * text and the JPEG in the project folder wait for OK, and Cancel reads the stored picture back.
 * Several tests open the saved project a second time to see what was really written.
 */
#include "wizard/picture_page.h"

#include "platform/core/file.h"
#include "platform/core/temp_folder.h"
#include "platform/ui/bitmap_adapter.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/rich_edit_ctrl.h"
#include "platform/ui/static_bitmap.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "tests/platform_ui/ui_test_support.h"
#include "tests/wizard/modal_answers.h"
#include "tests/wizard/sheet_fixture.h"
#include "tests/wizard/wizard_test_support.h"
#include "wizard/picture_number.h"

#include <QBuffer>
#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Empty when GetTempPath reports failure by returning 0. Callers append the file name directly, so
// the path has to end in a separator.
std::string TempFolder() {
  char buffer[256];
  return GetTempPath(sizeof buffer, buffer) ? std::string(buffer) : std::string();
}

// The file name the next pasted picture takes after seeding with seed.
std::string PastedName(unsigned seed) {
  // Drawing the number uses up one step of the sequence, so the generator is seeded again before
  // returning and the page's next paste draws the same number. The precision pads to five digits:
  // 42 would give Image00042.bmp.
  SeedPictureNumbers(seed);
  char name[32];
  std::snprintf(name, sizeof name, "Image%.5d.bmp", NextPictureNumber());
  SeedPictureNumbers(seed);
  return name;
}

// Encodes in memory, so that a test can cut or alter the bytes before they become a file.
std::string ImageFileBytes(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes.toStdString();
}

// The picture page of a sheet, on picture 1 of web page 1 of a project in its
// own temporary folder.
class PicturePage : public testing::Test {
protected:
  void SetUp() override { ResetProjectIn(dir); }
  // ChooseFile does not keep the runner it replaces, so the fixture removes its own here;
  // otherwise it would answer file dialogs in later tests.
  void TearDown() override { CFileDialog::SetRunner(nullptr); }

  // The element is set before the page is activated, because the page chooses its diagram and
  // picture by m_curElement when it is entered.
  CPicturePage& Open(std::int16_t element = ELEMENT_PICTURE1) {
    g_project->m_curElement = element;
    return sheet.Activate<CPicturePage>(PAGE_PICTURE);
  }
  // Answers the next file dialog with path, or cancels it when path is empty.
  void ChooseFile(std::string path) {
    // The path is captured by value since the runner is called later, during the click. It stays
    // installed until another ChooseFile or TearDown replaces it.
    CFileDialog::SetRunner([path](CFileDialog& dialog) {
      if (path.empty())
        return IDCANCEL;
      dialog.Accept(path);
      return IDOK;
    });
  }
  // A stored picture 1 of web page 1, as an earlier OK left it.
  void StorePicture(QColor colour) {
    // The three steps belong together: the file on disk, its name in the element's text, and the
    // reload that fills the slot from them. Without the reload Slot() would not yet hold the
    // picture.
    dir.Write("IMG_P1_1.jpg", ImageFileBytes(SolidImage(120, 90, colour), "JPG"));
    g_project->m_pages[0].SetText(ELEMENT_PICTURE1, "IMG_P1_1.jpg");
    g_project->ReloadPicture(0, ELEMENT_PICTURE1);
  }
  // Samples the middle of the frame, the point a centred picture covers whatever its proportions.
  // One pixel is enough because the test pictures are of a single colour.
  QColor PreviewColour(CPicturePage& page) {
    RECT frame = page.GetDlgItemClientRect(IDC_PICTURE_FRAME);
    return ShownColour(page, (frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
  }
  // JPEG is lossy, so colours are compared with a tolerance of 23 per channel. A stored red read
  // back as (254, 0, 0) still counts as red, while blue differs from it by 255 in two channels.
  static bool Near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
           std::abs(a.blue() - b.blue()) < 24;
  }
  // A borrowed pointer, null when picture 1 is empty. Tests also compare it with an earlier value
  // to see that the picture object was not replaced.
  SECPictureBase* Slot() { return g_project->m_pages[0].m_picture1.get(); }

  TempDir dir;
  SheetFixture sheet;
  MessageRecorder messages;
};

TEST_F(PicturePage, ShowsTheDiagramOfTheEditedPicture) {
  const std::pair<std::int16_t, const char*> cases[] = {{ELEMENT_PICTURE1, "IDB_BITMAP28"},
                                                        {ELEMENT_PICTURE2, "IDB_BITMAP29"}};
  for (const auto& [element, bitmap] : cases) {
    CPicturePage& page = Open(element);
    auto* diagram = dynamic_cast<CStaticBitmap*>(page.GetDlgItem(IDC_CORNER_PICTURE));
    ASSERT_NE(diagram, nullptr);
    EXPECT_EQ(diagram->GetBitmap().toImage(), LoadResourcePixmap(bitmap).toImage()) << bitmap;
    // Leaving for another page makes the next Open a fresh arrival with the other element.
    sheet.Sheet().SetActivePage(PAGE_BUILDER);
  }
}

TEST_F(PicturePage, PastedBitmapIsKeptAsATemporaryFileAndStoredAsJpegOnOk) {
  FakeClipboard clipboard;
  clipboard.SetDib(PackedDibFromImage(SolidImage(640, 480, Qt::red)));
  CPicturePage& page = Open();
  // Taken before the paste, so that the check further down can show the red came from the paste
  // and was not there already.
  const QColor empty = PreviewColour(page);
  // Must come directly before the click: another draw from the generator in between would give the
  // pasted file a different name.
  const std::string name = PastedName(4711);
  page.ClickDlgItem(IDC_PASTE_PICTURE);

  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(clipboard.closed, 1);
  const std::string temporary = TempFolder() + name;
  EXPECT_EQ(QImage(QString::fromStdString(temporary)).size(), QSize(640, 480));
  ASSERT_NE(Slot(), nullptr);
  // The slot holds the reduced picture while the temporary file keeps the full size. Both sides
  // shrink by the same factor, 0.4: 640 becomes 256 and 480 becomes 192.
  EXPECT_EQ(Slot()->m_width, 256);
  EXPECT_EQ(Slot()->m_height, 192);
  EXPECT_TRUE(Near(PreviewColour(page), Qt::red));
  EXPECT_FALSE(Near(empty, Qt::red));
  EXPECT_EQ(g_project->m_pictureChanged, 1);
  // Nothing is stored before OK.
  EXPECT_EQ(g_project->m_pages[0].TextView(ELEMENT_PICTURE1), "");
  SaveScreenshot(page, "picture_page");

  // A paste drawing the same number writes over the same file.
  clipboard.SetDib(PackedDibFromImage(SolidImage(640, 480, Qt::blue)));
  // The first paste has used up the number, so the same seed is set again to make the second one
  // draw it too.
  SeedPictureNumbers(4711);
  page.ClickDlgItem(IDC_PASTE_PICTURE);
  EXPECT_EQ(QImage(QString::fromStdString(temporary)).pixelColor(5, 5), QColor(Qt::blue));
  EXPECT_TRUE(Near(PreviewColour(page), Qt::blue));

  page.ClickDlgItem(IDC_ELEMENT_OK);
  EXPECT_EQ(sheet.ActiveIndex(), PAGE_BUILDER);
  EXPECT_EQ(g_project->m_pages[0].TextView(ELEMENT_PICTURE1), "IMG_P1_1.jpg");
  QImage stored(QString::fromStdString(dir / "IMG_P1_1.jpg"), "JPG");
  EXPECT_EQ(stored.size(), QSize(256, 192));
  // A second project object reads the file from disk, so this passes only if OK saved the record
  // and did not merely change it in memory.
  CWebProject reopened;
  ASSERT_EQ(reopened.Open(dir / "Volcanoes.fvw"), 0);
  EXPECT_EQ(reopened.m_pages[0].TextView(ELEMENT_PICTURE1), "IMG_P1_1.jpg");
  EXPECT_TRUE(std::filesystem::exists(temporary));
}

// Runs through the ways a paste can fail. The project is not reset between cases, which works
// because each must leave slot and change flag untouched.
TEST_F(PicturePage, PasteWithoutAUsableBitmapChangesNothing) {
  struct Case {
    const char* what;
    std::function<void(FakeClipboard&)> fill;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"text only", [](FakeClipboard& c) { c.text = "Volcano"; }, {LoadResString(IDS_NO_CLIPBOARD_IMAGE)}},
      {"bitmap offered but empty",
       [](FakeClipboard& c) { c.offersDib = true; },
       {LoadResString(IDS_NO_CLIPBOARD_IMAGE)}},
      {"picture too large to take",
       [](FakeClipboard& c) {
         c.offersDib = true;
         c.tooLarge = true;
       },
       {LoadResString(IDS_CLIPBOARD_IMAGE_TOO_LARGE)}},
      {"clipboard held by another program",
       [](FakeClipboard& c) {
         c.SetDib(PackedDibFromImage(SolidImage(8, 8, Qt::red)));
         // The bitmap itself is good here, so the refusal to open is the sole obstacle. The
         // expected message list is empty: the page gives up silently.
         c.openable = false;
       },
       {}},
      {"bitmap shorter than its header says",
       [](FakeClipboard& c) {
         std::vector<std::uint8_t> dib = PackedDibFromImage(SolidImage(64, 64, Qt::red));
         // The header still promises 64 by 64 pixels, which need 512 bytes even at one bit each (8
         // bytes a row, 64 rows), so 100 bytes cannot hold them.
         dib.resize(100);
         c.SetDib(dib);
       },
       {LoadResString(IDS_CLIPBOARD_CONVERT_FAILED)}},
  };
  for (const Case& c : cases) {
    FakeClipboard clipboard;
    c.fill(clipboard);
    messages.messages.clear();
    CPicturePage& page = Open();
    page.ClickDlgItem(IDC_PASTE_PICTURE);
    EXPECT_EQ(messages.messages, c.messages) << c.what;
    EXPECT_EQ(Slot(), nullptr) << c.what;
    EXPECT_EQ(g_project->m_pictureChanged, 0) << c.what;
    page.ClickDlgItem(IDC_ELEMENT_CANCEL);
  }
}

TEST_F(PicturePage, CancelAfterSelectFileReadsTheStoredPictureBack) {
  const std::string chosen = dir.Write("chosen.bmp", ImageFileBytes(SolidImage(100, 80, Qt::blue), "BMP"));
  // Both starting points matter: with a stored picture Cancel must bring it back, and with none it
  // must empty the slot instead of keeping the chosen file.
  for (bool stored : {true, false}) {
    ResetProjectIn(dir);
    if (stored)
      StorePicture(Qt::red);
    CPicturePage& page = Open();
    ChooseFile(chosen);
    page.ClickDlgItem(IDC_SELECT_PICTURE);
    EXPECT_TRUE(Near(PreviewColour(page), Qt::blue)) << stored;
    page.ClickDlgItem(IDC_ELEMENT_CANCEL);
    EXPECT_EQ(sheet.ActiveIndex(), PAGE_BUILDER);
    EXPECT_EQ(g_project->m_pages[0].TextView(ELEMENT_PICTURE1), stored ? "IMG_P1_1.jpg" : "");
    EXPECT_EQ(Slot() != nullptr, stored);
    if (stored) {
      // Opening the page again shows that the picture was read back into the project, not just
      // redrawn on the page being left.
      EXPECT_TRUE(Near(PreviewColour(Open()), Qt::red));
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "Volcanoes.fvw")) << "Cancel writes no project file";
    sheet.Sheet().SetActivePage(PAGE_BUILDER);
  }
}

TEST_F(PicturePage, SelectFileCancelledOrRefusedKeepsThePreviousPicture) {
  StorePicture(Qt::red);
  CPicturePage& page = Open();
  // Comparing this pointer afterwards is stricter than comparing colours: it also notices a
  // picture that was dropped and loaded again.
  SECPictureBase* before = Slot();
  ChooseFile("");
  page.ClickDlgItem(IDC_SELECT_PICTURE);
  EXPECT_EQ(Slot(), before);

  ChooseFile(dir.Write("broken.jpg", "not a picture"));
  page.ClickDlgItem(IDC_SELECT_PICTURE);
  EXPECT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(Slot(), before);
  EXPECT_TRUE(Near(PreviewColour(page), Qt::red));
  EXPECT_EQ(g_project->m_pictureChanged, 0);

  // A typed name that does not exist is the framework's file error.
  messages.messages.clear();
  ChooseFile(dir / "missing.jpg");
  page.ClickDlgItem(IDC_SELECT_PICTURE);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_NE(messages.messages[0].find("missing.jpg"), std::string::npos);
  EXPECT_EQ(Slot(), before);
}

// Files that are not a whole picture are refused with their message, the
// slot and the preview stay, and the page goes on working; the load runs
// under the wait cursor. The alarm ends the program rather than let a FIFO hang the test.
TEST_F(PicturePage, SelectFileRefusesWhatIsNotAWholePicture) {
  StorePicture(Qt::red);
  CPicturePage& page = Open();
  SECPictureBase* before = Slot();
  const std::string photo = ImageFileBytes(SolidImage(300, 200, Qt::blue), "JPG");
  // Finds the start-of-scan marker and steps past it. With three colour components, marker and
  // scan header take 14 bytes, so 20 lands inside the compressed data, where damage leaves the
  // headers readable.
  const std::size_t scanData = photo.find("\xFF\xDA") + 20;
  // More than 100 bytes must follow, so that the file cut 40 bytes further on really ends in the
  // middle of its scan.
  ASSERT_LT(scanData, photo.size() - 100);

  const std::string fifo = dir / "pipe.jpg";
  // Opening a FIFO for reading blocks until a writer appears, and here none does, so the page has
  // to recognise it without a plain open. The link to /dev/zero is the opposite trap, a source
  // that never ends.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir / "zero.jpg");
  std::filesystem::create_directory(dir / "folder.jpg");
  const std::string huge = dir.Write("huge.jpg", photo);
  // Growing the file pads it with zeros behind a complete JPEG, one byte over the limit, so size
  // is the reason for refusal and not the content.
  std::filesystem::resize_file(huge, kMaxPictureFileBytes + 1);
  std::string corrupt = photo;
  for (std::size_t k = scanData; k < scanData + 64; k += 2)
    corrupt.replace(k, 2, "\xFF\x00");

  const std::string denied = " was denied.";
  struct Case {
    const char* name;
    std::string path;
    std::string message; // empty: the picture loads
  };
  // The case that loads has to stay last, because it replaces the picture that the others compare
  // with before. Its extra bytes go in at offset 20, after the 2-byte start marker and the 18-byte
  // JFIF segment, where a decoder skips ahead to the next marker.
  const Case cases[] = {
      {"fifo", fifo, "Access to " + fifo + denied},
      {"link to a device", dir / "zero.jpg", "Access to " + (dir / "zero.jpg") + denied},
      {"folder", dir / "folder.jpg", "Access to " + (dir / "folder.jpg") + denied},
      {"oversized file", huge, FormatResString(IDS_FILE_TOO_LARGE, huge)},
      {"truncated jpeg", dir.Write("cut.jpg", photo.substr(0, scanData + 40)),
       LoadResString(IDS_PICTURE_OPEN_FAILED)},
      {"corrupt jpeg", dir.Write("corrupt.jpg", corrupt), LoadResString(IDS_PICTURE_OPEN_FAILED)},
      {"jpeg with bytes between two markers",
       dir.Write("junk.jpg", photo.substr(0, 20) + "junk" + photo.substr(20)), ""},
  };
  struct Shown {
    std::string text;
    bool waiting;
  };
  std::vector<Shown> shown;
  // Takes over from the fixture's recorder because the cursor has to be sampled at the moment the
  // box appears; after the click it has already been restored.
  MessageBoxHandler previous = SetMessageBoxHandler([&](const std::string& text, unsigned) {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    shown.push_back({text, cursor != nullptr && cursor->shape() == Qt::WaitCursor});
    return IDOK;
  });
  alarm(20);
  for (const Case& c : cases) {
    shown.clear();
    ChooseFile(c.path);
    page.ClickDlgItem(IDC_SELECT_PICTURE);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.name;
    if (c.message.empty()) {
      EXPECT_TRUE(shown.empty()) << c.name;
      EXPECT_NE(Slot(), before) << c.name;
      EXPECT_TRUE(Near(PreviewColour(page), Qt::blue)) << c.name;
      continue;
    }
    ASSERT_EQ(shown.size(), 1u) << c.name;
    EXPECT_EQ(shown[0].text, c.message) << c.name;
    // The picture's refusal comes during the load; a file error is reported
    // once the handler has ended.
    EXPECT_EQ(shown[0].waiting, c.message == LoadResString(IDS_PICTURE_OPEN_FAILED)) << c.name;
    EXPECT_EQ(Slot(), before) << c.name;
    EXPECT_EQ(g_project->m_pages[0].m_picturePath1, dir / "IMG_P1_1.jpg") << c.name;
    EXPECT_EQ(g_project->m_pictureChanged, 0) << c.name;
    EXPECT_TRUE(Near(PreviewColour(page), Qt::red)) << c.name;
  }
  // Cancels the pending alarm, which would otherwise end the process during a later test.
  alarm(0);
  SetMessageBoxHandler(previous);
}

TEST_F(PicturePage, ClearThenCancelPutsTheStoredPictureBack) {
  StorePicture(Qt::red);
  CPicturePage& page = Open();
  page.ClickDlgItem(IDC_CLEAR_PICTURE);
  EXPECT_EQ(Slot(), nullptr);
  EXPECT_FALSE(Near(PreviewColour(page), Qt::red));
  page.ClickDlgItem(IDC_ELEMENT_CANCEL);
  EXPECT_EQ(g_project->m_pages[0].TextView(ELEMENT_PICTURE1), "IMG_P1_1.jpg");
  // The length counts the terminating null: 12 characters in IMG_P1_1.jpg plus 1.
  EXPECT_EQ(g_project->m_pages[0].m_elementLength[ELEMENT_PICTURE1], 13);
  ASSERT_NE(Slot(), nullptr);
  EXPECT_TRUE(Near(PreviewColour(Open()), Qt::red));
}

TEST_F(PicturePage, ClearThenOkSavesAnEmptyElementAndKeepsTheFile) {
  StorePicture(Qt::red);
  const std::string file = ReadBytes(dir / "IMG_P1_1.jpg");
  CPicturePage& page = Open();
  page.ClickDlgItem(IDC_CLEAR_PICTURE);
  page.ClickDlgItem(IDC_ELEMENT_OK);
  EXPECT_EQ(sheet.ActiveIndex(), PAGE_BUILDER);
  CWebProject reopened;
  ASSERT_EQ(reopened.Open(dir / "Volcanoes.fvw"), 0);
  EXPECT_FALSE(reopened.m_pages[0].IsPresent(ELEMENT_PICTURE1));
  EXPECT_EQ(ReadBytes(dir / "IMG_P1_1.jpg"), file);
}

TEST_F(PicturePage, OkWithoutAChangeWritesOnlyTheProjectFile) {
  StorePicture(Qt::red);
  // The time catches a rewrite with identical bytes, which comparing the contents alone would
  // miss.
  const auto written = std::filesystem::last_write_time(dir / "IMG_P1_1.jpg");
  const std::string file = ReadBytes(dir / "IMG_P1_1.jpg");
  Open().ClickDlgItem(IDC_ELEMENT_OK);
  EXPECT_TRUE(std::filesystem::exists(dir / "Volcanoes.fvw"));
  EXPECT_EQ(std::filesystem::last_write_time(dir / "IMG_P1_1.jpg"), written);
  EXPECT_EQ(ReadBytes(dir / "IMG_P1_1.jpg"), file);
}

TEST_F(PicturePage, CaptionEnteredStaysAfterCancel) {
  CPicturePage& page = Open(ELEMENT_PICTURE2);
  // The caption dialog is modal, so the click that opens it does not return until it closes; the
  // answer has to be in place beforehand.
  ModalAnswers answers({[](CDialog& d) {
    EXPECT_EQ(d.GetTemplateId(), IDD_CAPTION);
    dynamic_cast<CRichEditCtrl*>(d.GetDlgItem(IDC_EDIT_TEXT))->SetWindowText("Etna at night");
    d.ClickDlgItem(IDOK);
  }});
  page.ClickDlgItem(IDC_ENTER_CAPTION);
  page.ClickDlgItem(IDC_ELEMENT_CANCEL);
  EXPECT_EQ(answers.unexpected, 0);
  EXPECT_EQ(g_project->m_pages[0].TextView(ELEMENT_CAPTION2), "Etna at night");
  // Cancel alone writes no project file, as an earlier test shows, so finding the caption on disk
  // means it was saved on its own.
  CWebProject reopened;
  ASSERT_EQ(reopened.Open(dir / "Volcanoes.fvw"), 0);
  EXPECT_EQ(reopened.m_pages[0].TextView(ELEMENT_CAPTION2), "Etna at night");
}

TEST_F(PicturePage, AdviceOpensThePictureAdvice) {
  ModalAnswers answers({ModalAnswers::Click(IDOK)});
  Open().ClickDlgItem(IDC_ADVICE);
  EXPECT_EQ(answers.shown, std::vector<int>{IDD_ADVICE_PICTURE});
}

} // namespace
