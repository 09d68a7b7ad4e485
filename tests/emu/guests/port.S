# Reads a port the emulated PC does not have.
.code16
.intel_syntax noprefix
.text
.globl _start
_start:
    mov dx, 0x3DA
    in al, dx
    mov ax, 0x4c00
    int 0x21
