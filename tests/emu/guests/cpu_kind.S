# Tells the processor by the flags test: exit code 1 on an 8086 (bits
# 12-15 stick at 1), 2 on a 286 (they stay 0 in real mode), 3 on a 386.
.code16
.intel_syntax noprefix
.text
.globl _start
_start:
    pushf
    pop ax
    and ax, 0x0FFF
    push ax
    popf
    pushf
    pop ax
    and ax, 0xF000
    cmp ax, 0xF000
    je is_8086
    mov ax, 0xF000
    push ax
    popf
    pushf
    pop ax
    and ax, 0xF000
    jz is_286
    mov ax, 0x4c03
    int 0x21
is_8086:
    mov ax, 0x4c01
    int 0x21
is_286:
    mov ax, 0x4c02
    int 0x21
