/*
 * Turns code page 437 bytes into UTF-8 by lookup in three constant tables, which together cover
 * all 256 byte values. A glyph is returned as a view of static storage, so it stays valid for the
 * whole run, while the text conversion joins the glyphs in a new string.
 */
#include "emu/cp437.h"

#include <array>

namespace emu {

namespace {

// The glyphs of the control codes 00h-1Fh, then those of 7Fh-FFh.
constexpr std::array<const char*, 32> kLow = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼"};
constexpr std::array<const char*, 129> kHigh = {
    "⌂",
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", " "};

constexpr std::array<char, 96> make_ascii() {
  std::array<char, 96> a{};
  // Fills 95 places, for 20h to 7Eh; the 96th stays zero and is not looked up, since 7Fh goes to
  // kHigh.
  for (int i = 0; i < 95; ++i) a[size_t(i)] = char(' ' + i);
  return a;
}
constexpr auto kAscii = make_ascii();

}  // namespace

std::string_view cp437_glyph(uint8_t character) {
  if (character < 0x20) return kLow[character];
  // 7Fh lands on index 0, 80h on 1 and FFh on 128, the last entry.
  if (character >= 0x7F) return kHigh[character - 0x7F];
  return {&kAscii[character - 0x20], 1};
}

// Control codes are drawn, not obeyed: 0Dh becomes ♪, so line ends do not survive the conversion.
std::string cp437_to_utf8(std::string_view text) {
  std::string out;
  for (char c : text) out += cp437_glyph(uint8_t(c));
  return out;
}

}  // namespace emu
