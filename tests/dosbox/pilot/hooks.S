// The pilot's three interrupt hooks.  Each does its small job and then
// jumps on to the handler that was there before, so the BIOS and DOS work
// exactly as without the pilot.
//
//   INT 1Ch (the clock tick, 18.2 a second): calls PilotTick on a stack of
//           our own, with DS = ES = our segment, every register kept.
//   INT 16h, INT 21h: note in pilot_key_wanted that the program asks for a
//           key while the BIOS buffer is empty (BIOS 00h, 01h, 10h, 11h;
//           DOS 01h, 06h with DL = FFh, 07h, 08h, 0Ah, 0Bh, 0Ch).
        .intel_syntax noprefix
        .code16
        .text

        .globl  PilotTimerHook
PilotTimerHook:
        cmp     byte ptr cs:in_tick, 0
        jne     .Lchain_timer           // a tick during a tick: let it pass
        mov     byte ptr cs:in_tick, 1
        pushad
        push    ds
        push    es
        push    fs
        push    gs
        mov     ax, cs
        mov     ds, ax
        mov     es, ax
        mov     saved_ss, ss
        mov     saved_esp, esp
        mov     ss, ax                  // interrupts stay off until IRET
        mov     esp, offset tick_stack_top
        cld
        .att_syntax
        calll   PilotTick
        .intel_syntax noprefix
        mov     ss, saved_ss
        mov     esp, saved_esp
        pop     gs
        pop     fs
        pop     es
        pop     ds
        popad
        mov     byte ptr cs:in_tick, 0
.Lchain_timer:
        .att_syntax
        ljmpw   *%cs:pilot_old_timer
        .intel_syntax noprefix

        .globl  PilotKeyboardHook
PilotKeyboardHook:
        pushf
        test    ah, 0xEE                // 00h, 01h, 10h and 11h only
        jnz     .Lchain_keyboard
        call    NoteIfBufferEmpty
.Lchain_keyboard:
        popf
        .att_syntax
        ljmpw   *%cs:pilot_old_keyboard
        .intel_syntax noprefix

        .globl  PilotDosHook
PilotDosHook:
        pushf
        cmp     ah, 0x06
        jne     .Lnot_direct
        cmp     dl, 0xFF
        jne     .Lchain_dos
        jmp     .Lnote
.Lnot_direct:
        cmp     ah, 0x01
        je      .Lnote
        cmp     ah, 0x07
        jb      .Lchain_dos
        cmp     ah, 0x0C
        ja      .Lchain_dos
        cmp     ah, 0x09                // 09h writes a string
        je      .Lchain_dos
.Lnote:
        call    NoteIfBufferEmpty
.Lchain_dos:
        popf
        .att_syntax
        ljmpw   *%cs:pilot_old_dos
        .intel_syntax noprefix

// Sets pilot_key_wanted when the BIOS keyboard buffer is empty.
NoteIfBufferEmpty:
        push    ds
        push    ax
        mov     ax, 0x40
        mov     ds, ax
        mov     ax, ds:[0x1A]           // head
        cmp     ax, ds:[0x1C]           // tail
        jne     .Lnot_empty
        mov     byte ptr cs:pilot_key_wanted, 1
.Lnot_empty:
        pop     ax
        pop     ds
        ret

        .data
        .globl  pilot_old_timer, pilot_old_keyboard, pilot_old_dos
pilot_old_timer:        .long 0         // offset, then segment
pilot_old_keyboard:     .long 0
pilot_old_dos:          .long 0
saved_esp:              .long 0
saved_ss:               .word 0
in_tick:                .byte 0

        .bss
        .p2align 2
tick_stack:             .space 1024
tick_stack_top:
