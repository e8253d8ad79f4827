# Exports the land outlines the map generator works from, as plain text:
#   S <postal code> <ring count>      a US state (the 50 states and DC)
#   C <ring count>                    land of a country near the mapped regions
#   R <point count>                   a ring, followed by "lon lat" lines
# Source: Natural Earth 1:50m states/provinces and countries (public domain),
# from the Debian package r-cran-rnaturalearthdata.
# Usage: Rscript export_land.R <output file>
suppressPackageStartupMessages({
  library(sp)
  library(rnaturalearthdata)
})
args <- commandArgs(trailingOnly = TRUE)
out <- file(args[1], open = "w")

write_rings <- function(polys) {
  rings <- list()
  for (p in polys@Polygons) {
    if (p@hole) next
    rings[[length(rings) + 1]] <- p@coords
  }
  rings
}
emit <- function(head, rings) {
  if (length(rings) == 0) return()
  writeLines(paste(head, length(rings)), out)
  for (r in rings) {
    writeLines(paste("R", nrow(r)), out)
    writeLines(sprintf("%.3f %.3f", r[, 1], r[, 2]), out)
  }
}

st <- states50
us <- which(st$iso_a2 == "US")
codes <- as.character(st$postal[us])
ord <- order(codes)
for (i in us[ord]) {
  emit(paste("S", as.character(st$postal[i])), write_rings(st@polygons[[i]]))
}

# Land near the eight grid-map regions: the rings whose box meets 180 W to
# 45 E, 45 S to 75 N.
co <- countries50
for (i in seq_along(co@polygons)) {
  rings <- list()
  for (r in write_rings(co@polygons[[i]])) {
    lon <- r[, 1]
    lat <- r[, 2]
    if (max(lat) < -45 || min(lat) > 75) next
    if (min(lon) > 45) next
    rings[[length(rings) + 1]] <- r
  }
  emit("C", rings)
}
close(out)
