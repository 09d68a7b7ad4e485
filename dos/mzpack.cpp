// mzpack PROGRAM.elf PROGRAM.COM: wraps a program linked by tiny.ld in its
// MZ header.
#include <fstream>
#include <iostream>

#include "dos/elf_image.h"
#include "dos/mz_header.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: mzpack PROGRAM.elf PROGRAM.COM\n";
    return 2;
  }
  try {
    const auto file = dos::BuildMzFile(dos::ReadElfProgram(argv[1]));
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), file.size());
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "mzpack: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
