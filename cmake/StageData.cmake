# cmake -DFROM=<data folder> -DTO=<folder> -P StageData.cmake
#
# Stages the shipped program folder beside the executable. Each file keeps its
# time, and a file whose time already matches is left alone, so a rebuild leaves
# an unchanged file as it was: the per-user copy's start-up update then has
# nothing to read.
file(COPY "${FROM}/" DESTINATION "${TO}")
