#include "maker/speaker.h"

#include "maker/ports.h"

namespace maker::speaker {

namespace {
// Bit 0 lets the timer drive the speaker, bit 1 connects the speaker.
constexpr uint8_t kGateBits = 0x03;
}  // namespace

void SetSquareWaveMode() { port::Out(port::TimerControl, kSquareWaveMode); }

void SetDivisor(uint16_t divisor) {
  port::Out(port::Timer2, uint8_t(divisor));
  port::Out(port::Timer2, uint8_t(divisor >> 8));
}

void On() { port::Out(port::SystemControl, port::In(port::SystemControl) | kGateBits); }

void Off() { port::Out(port::SystemControl, port::In(port::SystemControl) & ~kGateBits); }

}  // namespace maker::speaker
