// The checks follow the ELF format of the System V ABI (generic ABI, chapters
// "ELF Header", "Sections" and "Program Header").
#include "platform/ElfCheck.h"

#include <QFile>

#include <elf.h>

#include <cstring>
#include <type_traits>

namespace {

#if defined(__x86_64__)
// Checks, before a library is handed to the loader, that its bytes form a whole ELF shared object
// for this build's word size, byte order and processor. IsCompleteSharedObjectFile reads the file
// whole and passes the bytes to IsCompleteSharedObject. That function tests the identification
// bytes, then the file header, then every program header and each section header the header names.
// Each structure is read by At only after Inside has shown that its range lies within the bytes.
// Refuse sets the reason and returns false, so each failed check ends in one line.
constexpr int kMachine = EM_X86_64;
#elif defined(__i386__)
constexpr int kMachine = EM_386;
#elif defined(__aarch64__)
constexpr int kMachine = EM_AARCH64;
#elif defined(__arm__)
constexpr int kMachine = EM_ARM;
#elif defined(__riscv)
constexpr int kMachine = EM_RISCV;
#elif defined(__powerpc64__)
constexpr int kMachine = EM_PPC64;
#else
constexpr int kMachine = -1; // any processor: the loader checks it
#endif

// The pointer size of this build picks the 64- or 32-bit ELF structures, and a file of the other
// class is refused before any of them is read.
constexpr bool kBits64 = sizeof(void *) == 8;
using TEhdr = std::conditional_t<kBits64, Elf64_Ehdr, Elf32_Ehdr>;
using TPhdr = std::conditional_t<kBits64, Elf64_Phdr, Elf32_Phdr>;
using TShdr = std::conditional_t<kBits64, Elf64_Shdr, Elf32_Shdr>;

// Copies through memcpy so that a structure at any offset is read without an unaligned access; the
// caller must first show with Inside that offset plus sizeof T fits.
template <typename T> T At(const QByteArray &bytes, quint64 offset) {
  T value;
  std::memcpy(&value, bytes.constData() + offset, sizeof value);
  return value;
}

// Whether [offset, offset + length) lies inside size, without overflow.
bool Inside(quint64 offset, quint64 length, quint64 size) {
  // Subtracting instead of adding cannot wrap: with offset 10, size 100 and a length near 2^64,
  // the bound is 90 and the check fails, where offset + length would wrap to a small sum.
  return offset <= size && length <= size - offset;
}

bool Refuse(QString &why, const char *text) {
  why = QString::fromLatin1(text);
  return false;
}

} // namespace

bool IsCompleteSharedObject(const QByteArray &bytes, QString &why) {
  const quint64 size = quint64(bytes.size());
  // The EI_NIDENT identification bytes must be there before EI_CLASS and EI_DATA are read.
  if (size < EI_NIDENT || std::memcmp(bytes.constData(), ELFMAG, SELFMAG) != 0)
    return Refuse(why, "not an ELF file");
  if (bytes[EI_CLASS] != (kBits64 ? ELFCLASS64 : ELFCLASS32))
    return Refuse(why, "not of this machine's word size");
  const int order = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB;
  if (bytes[EI_DATA] != order)
    return Refuse(why, "not of this machine's byte order");
  if (size < sizeof(TEhdr))
    return Refuse(why, "cut short in its header");
  const TEhdr header = At<TEhdr>(bytes, 0);
  if (header.e_type != ET_DYN)
    return Refuse(why, "not a shared object");
  if (kMachine >= 0 && header.e_machine != kMachine)
    return Refuse(why, "built for another processor");

  // An entry size other than this build's TPhdr would make the fixed stride below read the wrong
  // fields.
  if (header.e_phnum == 0 || header.e_phentsize != sizeof(TPhdr))
    return Refuse(why, "without program headers");
  // e_phnum is at most 65535, so this product cannot overflow 64 bits.
  if (!Inside(header.e_phoff, quint64(header.e_phnum) * sizeof(TPhdr), size))
    return Refuse(why, "cut short in its program headers");
  bool loadable = false;
  for (quint64 i = 0; i < header.e_phnum; ++i) {
    const TPhdr segment = At<TPhdr>(bytes, header.e_phoff + i * sizeof(TPhdr));
    if (segment.p_type != PT_LOAD && segment.p_type != PT_DYNAMIC)
      continue;
    // The file part of both load and dynamic segments must lie inside the bytes.
    if (!Inside(segment.p_offset, segment.p_filesz, size))
      return Refuse(why, "cut short in a loadable segment");
    if (segment.p_type == PT_LOAD) {
      if (segment.p_filesz > segment.p_memsz)
        return Refuse(why, "with a segment larger on disk than in memory");
      loadable = true;
    }
  }
  if (!loadable)
    return Refuse(why, "without a loadable segment");

  // Section headers are optional for the loader, but when the header names
  // them they must be there: a file cut anywhere is damaged.
  if (header.e_shnum != 0) {
    if (header.e_shentsize != sizeof(TShdr) ||
        !Inside(header.e_shoff, quint64(header.e_shnum) * sizeof(TShdr), size))
      return Refuse(why, "cut short in its section headers");
    for (quint64 i = 0; i < header.e_shnum; ++i) {
      const TShdr section = At<TShdr>(bytes, header.e_shoff + i * sizeof(TShdr));
      // SHT_NOBITS and SHT_NULL sections take no bytes in the file, so their ranges are not
      // checked.
      if (section.sh_type != SHT_NOBITS && section.sh_type != SHT_NULL &&
          !Inside(section.sh_offset, section.sh_size, size))
        return Refuse(why, "cut short in a section");
    }
  }
  why.clear();
  return true;
}

bool IsCompleteSharedObjectFile(const QString &path, QString &why) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return Refuse(why, "not readable");
  // The library is small; a file far larger than any library is not ours.
  constexpr qint64 kLimit = 256 * 1024 * 1024;
  // The size is checked before readAll, so an oversized file is never read into memory.
  if (file.size() > kLimit)
    return Refuse(why, "too large for a library");
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    return Refuse(why, "not readable");
  return IsCompleteSharedObject(bytes, why);
}
