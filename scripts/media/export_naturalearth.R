# Writes the Natural Earth 1:50m countries and states/provinces that Debian's
# r-cran-rnaturalearthdata ships as plain text for the media generators.
# Usage: Rscript export_naturalearth.R OUTDIR
# Each output file has one line per ring:
#   feature-index <TAB> ring-index <TAB> hole (0/1) <TAB> lon,lat;lon,lat;...
# and a companion .attr file with one line per feature:
#   feature-index <TAB> name <TAB> admin <TAB> iso_a2 <TAB> mapcolor7
suppressMessages(library(sp))
args <- commandArgs(trailingOnly = TRUE)
out <- if (length(args) > 0) args[1] else "."
dir.create(out, showWarnings = FALSE, recursive = TRUE)

dump_layer <- function(x, stem, name_col, admin_col, iso_col, colour_col) {
  rings <- file(file.path(out, paste0(stem, ".rings")), open = "w", encoding = "UTF-8")
  attrs <- file(file.path(out, paste0(stem, ".attr")), open = "w", encoding = "UTF-8")
  d <- x@data
  for (i in seq_along(x@polygons)) {
    get <- function(col) {
      if (is.null(col) || !(col %in% names(d))) return("")
      v <- as.character(d[i, col])
      if (is.na(v)) "" else v
    }
    writeLines(paste(i, get(name_col), get(admin_col), get(iso_col), get(colour_col), sep = "\t"), attrs, useBytes = TRUE)
    parts <- x@polygons[[i]]@Polygons
    for (j in seq_along(parts)) {
      xy <- parts[[j]]@coords
      pts <- paste(sprintf("%.5f,%.5f", xy[, 1], xy[, 2]), collapse = ";")
      writeLines(paste(i, j, as.integer(parts[[j]]@hole), pts, sep = "\t"), rings, useBytes = TRUE)
    }
  }
  close(rings)
  close(attrs)
}

dump_layer(rnaturalearthdata::countries50, "countries50", "name_long", "admin", "iso_a2", "mapcolor7")
dump_layer(rnaturalearthdata::states50, "states50", "name", "admin", "iso_a2", "mapcolor9")
