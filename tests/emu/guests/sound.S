# Two tones on the speaker: divisor 1190 for 2 ticks, 1 tick of silence,
# divisor 2380 for 1 tick; then the speaker is off and the program ends.
.code16
.intel_syntax noprefix
.text
.globl _start
_start:
    mov bx, 1190
    mov cx, 2
    call tone
    call wait_tick
    mov bx, 2380
    mov cx, 1
    call tone
    mov ax, 0x4c00
    int 0x21

tone:
    mov al, 0xB6
    out 0x43, al
    mov ax, bx
    out 0x42, al
    mov al, ah
    out 0x42, al
    in al, 0x61
    or al, 3
    out 0x61, al
1:  call wait_tick
    loop 1b
    in al, 0x61
    and al, 0xFC
    out 0x61, al
    ret

# Waits until the low byte of the tick counter changes.
wait_tick:
    push ds
    mov ax, 0x40
    mov ds, ax
    mov al, [0x6C]
1:  cmp al, [0x6C]
    je 1b
    pop ds
    ret
