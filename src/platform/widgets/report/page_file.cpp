/*
 * Turns each page into a compressed block at the end of one scratch file and notes in a second
 * file where that block ends. Reading a page looks up two neighbouring ends, fetches the bytes
 * between them and decodes them. The blocks hold font numbers instead of fonts, so they can be
 * read only through the object that wrote them.
 */
#include "platform/widgets/report/page_file.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <array>

#include "platform/host/bytes.h"
#include "platform/host/places.h"

namespace quorvel {
namespace {

constexpr std::size_t kEndSize = 8;

ByteSpan AsBytes(QByteArray& bytes) {
  return {reinterpret_cast<std::uint8_t*>(bytes.data()), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

host::Result<std::unique_ptr<PageFile>> PageFile::Create() {
  host::Result<host::File> pages = host::File::CreateScratch(host::ScratchFolder());
  if (!pages) return pages.error();
  host::Result<host::File> ends = host::File::CreateScratch(host::ScratchFolder());
  if (!ends) return ends.error();
  return std::unique_ptr<PageFile>(new PageFile(std::move(*pages), std::move(*ends)));
}

// The order and types of the fields written here must match what Page reads.
host::Status PageFile::Append(const ReportPage& page) {
  QByteArray plain;
  QDataStream out(&plain, QIODevice::WriteOnly);
  out << static_cast<quint32>(page.rules.size());
  for (const QLine& rule : page.rules) out << rule;
  out << static_cast<quint32>(page.texts.size());
  for (const TextLine& line : page.texts)
    out << static_cast<quint32>(FontNumber(line.font)) << line.top_left << line.text.toUtf8();
  // Fast rather than small: even so, the pages of a list take a third of the room or less.
  QByteArray bytes = qCompress(plain, 1);

  std::array<std::uint8_t, kEndSize> end{};
  // Worked out before the append, while the size is still the start of this page. Pages of 900 and
  // 600 bytes get the ends 900 and 1500.
  StoreLittleEndian<std::uint64_t>(end, 0, pages_file_.size() + static_cast<std::uint64_t>(bytes.size()));
  // The page goes first, so that an end is noted only for a page that was written.
  if (const host::Status written = pages_file_.Append(AsBytes(bytes)); !written) return written;
  return ends_file_.Append(end);
}

int PageFile::PageCount() const { return static_cast<int>(ends_file_.size() / kEndSize); }

std::optional<ReportPage> PageFile::Page(int number) {
  if (number < 1 || number > PageCount()) return std::nullopt;
  // The end of the page before, where it starts, and its own end.
  std::array<std::uint8_t, 2 * kEndSize> ends{};
  // Page 1 has no page before it: its end fills the second half and the start stays 0.
  const ByteSpan wanted = number == 1 ? ByteSpan(ends).last(kEndSize) : ByteSpan(ends);
  // For page 1 this is 0; for page 3 it is 16 - 8 = 8, where the ends of pages 2 and 3 lie.
  const std::uint64_t offset = kEndSize * static_cast<std::uint64_t>(number - 1) - (wanted.size() - kEndSize);
  const host::Result<std::size_t> read_ends = ends_file_.file().ReadAt(offset, wanted);
  if (!read_ends || *read_ends != wanted.size()) return std::nullopt;
  const auto start = LoadLittleEndian<std::uint64_t>(ends, 0);
  const auto end = LoadLittleEndian<std::uint64_t>(ends, kEndSize);
  if (end < start || end > pages_file_.size()) return std::nullopt;

  QByteArray bytes(static_cast<qsizetype>(end - start), Qt::Uninitialized);
  const host::Result<std::size_t> read = pages_file_.file().ReadAt(start, AsBytes(bytes));
  if (!read || *read != static_cast<std::size_t>(bytes.size())) return std::nullopt;

  const QByteArray plain = qUncompress(bytes);
  QDataStream in(plain);
  ReportPage page;
  quint32 count = 0;
  in >> count;
  page.rules.resize(count);
  for (QLine& rule : page.rules) in >> rule;
  in >> count;
  page.texts.resize(count);
  for (TextLine& line : page.texts) {
    quint32 font = 0;
    QByteArray text;
    in >> font >> line.top_left >> text;
    line.text = QString::fromUtf8(text);
    if (font >= fonts_.size()) return std::nullopt;
    line.font = fonts_[font];
  }
  // The stream keeps its first error, so one check covers all the reads above, also when
  // qUncompress gave nothing.
  if (in.status() != QDataStream::Ok) return std::nullopt;
  return page;
}

// Fonts are only ever added at the end, so a number already written in a page keeps its meaning.
int PageFile::FontNumber(const QFont& font) {
  // Lines in a row mostly share their font.
  if (last_font_ < fonts_.size() && fonts_[last_font_] == font) return static_cast<int>(last_font_);
  for (last_font_ = 0; last_font_ < fonts_.size(); ++last_font_) {
    if (fonts_[last_font_] == font) return static_cast<int>(last_font_);
  }
  // The search ran to the end, so last_font_ equals the old size, which is the new font's place.
  fonts_.push_back(font);
  return static_cast<int>(last_font_);
}

}  // namespace quorvel
