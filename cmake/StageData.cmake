# cmake -DFROM=<data folder> -DTO=<folder> -P StageData.cmake
#
# Stages the shipped program folder beside the executable. Each file keeps its
# time, and a file whose time already matches is left alone, so a rebuild leaves
# an unchanged file as it was: the per-user copy's start-up update then has
# nothing to read.
file(COPY "${FROM}/" DESTINATION "${TO}")

# The folder's list of its own files (".veltrano-shipped", in the per-user
# copy's manifest format): hash, size, time in ms and path of each file, so that
# a first start copies them without hashing each one. The times are those the
# staged and the installed files keep. Written only when it changed.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${FROM}" "${FROM}/*")
list(SORT files)
set(lines "Veltrano shipped files 1\n")
foreach(relative IN LISTS files)
  if(IS_SYMLINK "${FROM}/${relative}" OR relative MATCHES "[\r\n]")
    continue()
  endif()
  file(SHA256 "${FROM}/${relative}" hash)
  file(SIZE "${FROM}/${relative}" size)
  file(TIMESTAMP "${FROM}/${relative}" seconds "%s" UTC)
  file(TIMESTAMP "${FROM}/${relative}" micro "%f" UTC)
  string(SUBSTRING "${micro}" 0 3 milli)
  string(APPEND lines "${hash}\t${size}\t${seconds}${milli}\t${relative}\n")
endforeach()
set(list "${TO}/.veltrano-shipped")
set(old "")
if(EXISTS "${list}")
  file(READ "${list}" old)
endif()
if(NOT old STREQUAL lines)
  file(WRITE "${list}" "${lines}")
endif()
