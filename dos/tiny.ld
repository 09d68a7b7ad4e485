/* One 64 KB segment holds everything: CS = DS = ES = SS = the PSP segment,
   as in a .COM program.  The program's bytes start at offset 100h, right
   behind the PSP; the uninitialised data and the stack follow and are not
   stored in the file.  mzpack reads the symbols below to fill the header. */
OUTPUT_FORMAT("elf32-i386")
OUTPUT_ARCH(i386)
ENTRY(_start)

SECTIONS
{
  . = 0x100;
  .text : {
    KEEP(*(.start))
    *(.text .text.*)
  }
  .rodata : { *(.rodata .rodata.*) }
  .data : { *(.data .data.*) }
  /* No static constructors: the start-up code runs none. */
  .init_array : { *(.init_array .init_array.* .ctors .ctors.*) }
  ASSERT(SIZEOF(.init_array) == 0, "static constructors are not allowed")
  __image_end = .;

  .bss (NOLOAD) : {
    __bss_start = .;
    *(.bss .bss.*)
    *(COMMON)
    __bss_end = .;
  }
  . = ALIGN(16);
  __stack_bottom = .;
  . += __stack_size;
  __memory_end = .;
  ASSERT(__memory_end <= 0x10000, "program, data and stack exceed one segment")

  /DISCARD/ : { *(.eh_frame*) *(.comment) *(.note*) *(.got*) *(.igot*) *(.rel*) }
}
