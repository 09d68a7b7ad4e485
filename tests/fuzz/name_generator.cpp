#include "tests/fuzz/name_generator.h"

#include <string_view>

#include "tests/fuzz/name_rules.h"

namespace fuzz {
namespace {

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kDigits = "0123456789";
// Marks that mean nothing special to DOS or to a command interpreter.
constexpr std::string_view kHarmless = "'~#$-_{}";
constexpr std::string_view kPathMarks = ".\\:";

char OneOf(std::string_view set, Random& random) { return set[random.Below(set.size())]; }

// Any character, weighted towards the ones the rules name.
char AnyCharacter(Random& random) {
  switch (random.Below(12)) {
    case 0: case 1: case 2: case 3: return OneOf(kLetters, random);
    case 4: return OneOf(kDigits, random);
    case 5: return OneOf(kPathMarks, random);
    case 6: return OneOf(kHarmless, random);
    case 7: return OneOf(kDosRefused, random);
    case 8: return OneOf(kCommandCharacters, random);
    case 9: return random.OneIn(2) ? ' ' : char(random.Below(32));
    case 10: return char(random.Between(0x80, 0xFF));
    default: return char(random.Byte());
  }
}

// A character that names a file: letters mostly, now and then one of the
// odd ones that DOS and the maker allow.
char NameCharacter(Random& random) {
  switch (random.Below(10)) {
    case 0: return OneOf(kDigits, random);
    case 1: return OneOf(kHarmless, random);
    case 2: return char(random.Between(0x80, 0xFF));
    default: return OneOf(kLetters, random);
  }
}

std::string Word(Random& random, int shortest, int longest) {
  std::string word;
  for (int i = int(random.Between(shortest, longest)); i > 0; --i) word += NameCharacter(random);
  return word;
}

std::string PathLike(Random& random) {
  std::string name;
  if (random.OneIn(6)) name += std::string(1, OneOf(kLetters, random)) + ":";
  if (random.OneIn(8)) name += '\\';
  for (int parts = int(random.Between(1, 3)); parts > 0; --parts) {
    name += Word(random, 1, 8);
    if (random.OneIn(2)) name += "." + Word(random, 0, 3);
    if (parts > 1) name += '\\';
  }
  // Bent by a character or two put in, taken out or changed.
  for (int bends = int(random.Below(3)); bends > 0 && !name.empty(); --bends) {
    const size_t at = random.Below(name.size());
    switch (random.Below(3)) {
      case 0: name.insert(at, 1, AnyCharacter(random)); break;
      case 1: name.erase(at, 1); break;
      default: name[at] = AnyCharacter(random); break;
    }
  }
  return name;
}

std::string AnyBytes(Random& random) {
  int length = 0;
  switch (random.Below(10)) {
    case 0: length = int(random.Between(0, 3)); break;
    case 1: length = int(random.Between(13, 70)); break;
    default: length = int(random.Between(1, 12)); break;
  }
  std::string name;
  for (int i = 0; i < length; ++i) name += AnyCharacter(random);
  return name;
}

// A character that can be typed into a field: codes 32 to 255.
char TypedCharacter(Random& random) {
  char c;
  do c = random.OneIn(3) ? AnyCharacter(random) : NameCharacter(random);
  while (uint8_t(c) < 32);
  return c;
}

}  // namespace

std::string MakeFileName(Random& random) { return random.OneIn(2) ? PathLike(random) : AnyBytes(random); }

TypedName MakeTypedName(Random& random) {
  TypedName typed;
  for (int i = int(random.Between(1, 8)); i > 0;) {
    const char c = TypedCharacter(random);
    if (c == '.') continue;
    typed.name += c;
    --i;
  }
  for (int i = int(random.Between(0, 3)); i > 0; --i) typed.extension += TypedCharacter(random);
  return typed;
}

}  // namespace fuzz
