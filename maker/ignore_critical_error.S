// The maker's critical-error (INT 24h) handler: it answers every critical
// error with "ignore" (AL = 0), so DOS shows no prompt and the call goes on.
        .intel_syntax noprefix
        .code16
        .section .text.IgnoreCriticalError, "ax"
        .globl  IgnoreCriticalError
IgnoreCriticalError:
        mov     al, 0
        iret
