// Program start.  DOS enters here with CS = DS = ES = SS = the PSP segment
// and SP at the top of the stack (see tiny.ld and mzpack).  Everything up to
// the processor check uses 8086 instructions only, so that an older PC can
// still say why it cannot run the program.
        .intel_syntax noprefix
        .code16
        .section .start, "ax"
        .globl  _start
_start:
        cld
        pushf                   // keep the caller's flags for later
        // An 8086 or 80186 always reads flag bits 12-15 as ones.
        xor     ax, ax
        push    ax
        popf
        pushf
        pop     ax
        and     ax, 0xF000
        cmp     ax, 0xF000
        je      .Lold_cpu
        // An 80286 in real mode always reads bits 12-14 as zeros.
        mov     ax, 0x7000
        push    ax
        popf
        pushf
        pop     ax
        test    ax, 0x7000
        jz      .Lold_cpu
        popf

        // A 386 or later from here on.  The C++ code addresses the stack
        // through ESP, so its upper half must be zero.
        movzx   esp, sp
        mov     di, offset __bss_start
        mov     cx, offset __bss_end
        sub     cx, di
        xor     al, al
        rep     stosb
        .att_syntax             // a 32-bit call, as the C++ code expects
        calll   ProgramMain
        .intel_syntax noprefix
        mov     ax, 0x4C00
        int     0x21

.Lold_cpu:
        popf
        mov     si, offset .Lold_cpu_message
.Lnext_char:
        lodsb
        or      al, al
        jz      .Lend
        mov     ah, 0x0E        // BIOS teletype
        mov     bx, 0x0007
        int     0x10
        jmp     .Lnext_char
.Lend:
        mov     ax, 0x4C00
        int     0x21

.Lold_cpu_message:
        .asciz  "Sorry, 386 or later CPU required\r\n"
