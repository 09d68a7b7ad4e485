# Rules that turn C++ and assembly sources into a DOS MZ program.
#
# The sources are compiled by the host g++ for 16-bit real mode (32-bit code
# with operand-size prefixes, so a 386 or later is needed), linked by our
# linker script into one tiny-model segment, and wrapped by mzpack in an MZ
# header whose size fields cover exactly the file.

set(DOS_CXX ${CMAKE_CXX_COMPILER})
set(DOS_LD ld)
set(DOS_LINKER_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/tiny.ld)
# Start-up, gateways and the few routines g++ may call on its own; every
# program links them.
set(DOS_RUNTIME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/start.S
  ${CMAKE_CURRENT_LIST_DIR}/intcall.S
  ${CMAKE_CURRENT_LIST_DIR}/intcall.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memory.cpp)
set(DOS_FLAGS
  -m16 -march=i386 -Os -fomit-frame-pointer -ffreestanding -fno-exceptions -fno-rtti -nostdlib
  -fno-asynchronous-unwind-tables -fno-pic -fno-stack-protector
  -fno-threadsafe-statics -fno-builtin-printf -mregparm=3
  -mpreferred-stack-boundary=2 -ffunction-sections -fdata-sections
  -fno-inline-functions-called-once -fexec-charset=CP437 -std=c++20 -Wall -Wextra -Werror
  -I${CMAKE_SOURCE_DIR})

# add_dos_program(NAME <PROGRAM.COM> SOURCES <files...> [STACK <bytes>])
function(add_dos_program)
  cmake_parse_arguments(P "" "NAME;STACK" "SOURCES" ${ARGN})
  if(NOT P_STACK)
    set(P_STACK 2048)
  endif()
  string(MAKE_C_IDENTIFIER ${P_NAME} id)
  set(objdir ${CMAKE_CURRENT_BINARY_DIR}/${id}.objs)
  set(objects)
  foreach(src ${P_SOURCES} ${DOS_RUNTIME_SOURCES})
    get_filename_component(abs ${src} ABSOLUTE)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${abs})
    string(MAKE_C_IDENTIFIER ${rel} objname)
    set(obj ${objdir}/${objname}.o)
    add_custom_command(
      OUTPUT ${obj}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${objdir}
      COMMAND ${DOS_CXX} ${DOS_FLAGS} -MD -MF ${obj}.d -c ${abs} -o ${obj}
      DEPENDS ${abs}
      DEPFILE ${obj}.d
      COMMENT "DOS compile ${rel}"
      VERBATIM)
    list(APPEND objects ${obj})
  endforeach()
  set(elf ${objdir}/${id}.elf)
  set(out ${DOS_BIN_DIR}/${P_NAME})
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${DOS_LD} -m elf_i386 -T ${DOS_LINKER_SCRIPT} --gc-sections -z noexecstack --no-warn-rwx-segments
            --defsym=__stack_size=${P_STACK} -Map=${objdir}/${id}.map
            -o ${elf} ${objects}
    COMMAND mzpack ${elf} ${out}
    DEPENDS ${objects} ${DOS_LINKER_SCRIPT} mzpack
    COMMENT "DOS link ${P_NAME}"
    VERBATIM)
  add_custom_target(${id} ALL DEPENDS ${out})
endfunction()
