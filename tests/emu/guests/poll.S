# Polls the BIOS for a key (INT 16h 01h) until one waits, reads it, and ends
# with its character code as the exit code. With a tail, it reads the key
# at once with INT 16h 00h instead.
.code16
.intel_syntax noprefix
.text
.globl _start
_start:
    cmp byte ptr [0x80], 0
    jne read
1:  mov ah, 1
    int 0x16
    jz 1b
read:
    mov ah, 0
    int 0x16
    mov ah, 0x4c
    int 0x21
