// The one gateway to the BIOS and DOS: IntCall(number, registers) loads the
// register block, issues the software interrupt and stores every register
// and the flags back into the same block.  It takes its arguments the way
// the C++ code passes them (regparm: EAX = the interrupt, EDX = the block).
//
// SS:SP are kept in the code segment across the interrupt, because a DOS
// load-and-execute call may return with them changed.
        .intel_syntax noprefix
        .code16
        .text

// Offsets of the fields of dos::Registers.
        .set R_AX, 0
        .set R_BX, 2
        .set R_CX, 4
        .set R_DX, 6
        .set R_SI, 8
        .set R_DI, 10
        .set R_BP, 12
        .set R_DS, 14
        .set R_ES, 16
        .set R_FLAGS, 18

        .globl  IntCall
IntCall:
        pushad
        push    ds
        push    es
        mov     cs:.Linterrupt, al
        push    dx                      // the block, for after the call
        mov     bx, dx
        mov     es, [bx + R_ES]
        mov     ax, [bx + R_AX]
        mov     cx, [bx + R_CX]
        mov     dx, [bx + R_DX]
        mov     si, [bx + R_SI]
        mov     di, [bx + R_DI]
        mov     bp, [bx + R_BP]
        push    word ptr [bx + R_DS]
        mov     bx, [bx + R_BX]
        pop     ds
        mov     cs:.Lsaved_sp, sp
        // Dispatch on the interrupt number without self-modifying code.
        cmp     byte ptr cs:.Linterrupt, 0x21
        je      .Lint21
        cmp     byte ptr cs:.Linterrupt, 0x10
        je      .Lint10
        int     0x16
        jmp     .Ldone
.Lint10:
        int     0x10
        jmp     .Ldone
.Lint21:
        int     0x21
.Ldone:
        // Restore our stack first; MOV and MOVZX change no flags.  The C++
        // code addresses the stack through ESP, so its upper half must be
        // zero again whatever the service (or a program it ran) left there.
        mov     cs:.Lsaved_ax, ax
        mov     ax, cs
        mov     ss, ax
        mov     sp, cs:.Lsaved_sp
        movzx   esp, sp
        mov     ax, cs:.Lsaved_ax
        pushf
        cld                             // the C++ code expects it clear
        push    ds
        push    bx
        mov     bx, ss
        mov     ds, bx
        mov     bx, sp
        mov     bx, [bx + 6]            // the block
        pop     word ptr [bx + R_BX]
        pop     word ptr [bx + R_DS]
        pop     word ptr [bx + R_FLAGS]
        mov     [bx + R_AX], ax
        mov     [bx + R_CX], cx
        mov     [bx + R_DX], dx
        mov     [bx + R_SI], si
        mov     [bx + R_DI], di
        mov     [bx + R_BP], bp
        mov     [bx + R_ES], es
        add     sp, 2
        pop     es
        pop     ds
        popad
        .att_syntax             // a 32-bit return, as the caller expects
        retl
        .intel_syntax noprefix

        .data
.Lsaved_sp:     .word 0
.Lsaved_ax:     .word 0
.Linterrupt:    .byte 0
