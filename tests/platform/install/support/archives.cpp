/*
 * Writes zip archives with libzip from a list of files in memory, and makes repeatable filler
 * bytes for them.
 */
#include "platform/install/support/archives.h"

#include <zip.h>

#include <random>
#include <stdexcept>

namespace quorvel::test {

void WriteArchive(const std::string& path, const std::vector<PackedFile>& files) {
  zip_t* const archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  if (archive == nullptr) throw std::runtime_error("cannot make " + path);
  for (const PackedFile& file : files) {
    // libzip does not copy this buffer and reads it only in zip_close, so `files` has to stay
    // unchanged until then.
    zip_source_t* const source = zip_source_buffer(archive, file.contents.data(), file.contents.size(), 0);
    const zip_int64_t index = zip_file_add(archive, file.name.c_str(), source, 0);
    if (index < 0) throw std::runtime_error("cannot pack " + file.name);
    // Unix keeps the mode in the upper 16 bits of the attributes.
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, file.mode << 16);
    zip_file_set_mtime(archive, index, kPackedTime, 0);
    zip_set_file_compression(archive, index, file.compressed ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
  }
  if (zip_close(archive) != 0) throw std::runtime_error("cannot write " + path);
}

std::string Noise(std::size_t size) {
  // A default-constructed engine starts from a fixed seed, which makes the bytes repeatable.
  std::mt19937 random;
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

}  // namespace quorvel::test
