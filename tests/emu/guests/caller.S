# Makes the BIOS and DOS calls a test lays out in its memory, one after the
# other, and keeps the registers each call returns.
#
#   4000h  requests of 14 bytes: vector (0 ends the list), 0, AX, BX, CX, DX, SI, DI
#   8000h  results of 16 bytes:  AX, BX, CX, DX, SI, DI, ES, FLAGS
#   0200h  an INT 24h handler (see below)
# DS = ES = CS for every call; data for the calls lies from 5000h on.
.code16
.intel_syntax noprefix
.text
.globl _start
_start:
    mov si, 0x4000
    mov di, 0x8000
next:
    mov al, [si]
    test al, al
    jz done
    mov [int_no + 1], al
    push si
    push di
    mov ax, [si + 2]
    mov bx, [si + 4]
    mov cx, [si + 6]
    mov dx, [si + 8]
    mov di, [si + 12]
    mov si, [si + 10]
int_no:
    int 0x21
    pushf
    push es
    push di
    push si
    push dx
    push cx
    push bx
    push ax
    push cs
    pop ds
    push cs
    pop es
    mov bp, sp
    mov di, [bp + 16]
    mov si, sp
    mov cx, 8
    cld
    rep movsw
    add sp, 16
    pop di
    pop si
    add di, 16
    add si, 14
    jmp next
done:
    mov ax, 0x4c00
    int 0x21

# The INT 24h handler, at 0200h. It keeps what DOS handed it at 3F00h:
# AX, DI, BP, SI, then 15 words of its stack from 3F10h; counts its calls
# in the byte at 3F0Ch; waits for a key first when the byte at 3FEFh is not
# 0; and answers call n with the byte at 3FF0h + n.
.org 0x100
critical_handler:
    push ds
    push cs
    pop ds
    mov [0x3F00], ax
    mov [0x3F02], di
    mov [0x3F04], bp
    mov [0x3F06], si
    pop ds
    push si
    push di
    push cx
    push es
    push ds
    push cs
    pop es
    mov si, sp
    add si, 10
    mov di, 0x3F10
    mov cx, 15
    cld
    ss rep movsw
    pop ds
    pop es
    pop cx
    pop di
    pop si
    push bx
    cmp byte ptr cs:[0x3FEF], 0
    je answer
    mov ah, 0
    int 0x16
answer:
    xor bx, bx
    mov bl, cs:[0x3F0C]
    inc byte ptr cs:[0x3F0C]
    mov al, cs:[0x3FF0 + bx]
    pop bx
    iret
